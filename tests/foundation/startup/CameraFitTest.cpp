#include <gtest/gtest.h>

#include "foundation/startup/CameraFit.h"

namespace {

struct FitCase {
    int width, height;
    float board, ui;
};

// Ratios of 1.78 and 1.33 keep the 16:9 sizes; taller screens keep the 16:9 visible width; wider
// ones never go below 5.9 and 1.
TEST(CameraFitTest, SizesFollowTheRoundedAspectRatio) {
    const FitCase cases[] = {
        {1080, 1920, 5.9f, 1.0f},    // 1.78: 16:9 portrait
        {1080, 2340, 7.2f, 1.22f},   // 2.17
        {1125, 2436, 7.2f, 1.22f},   // 2.1653 rounds to 2.17 too
        {1536, 2048, 5.9f, 1.0f},    // 1.33: 4:3
        {1000, 1780, 5.9f, 1.0f},    // exactly 1.78
        {1000, 1770, 5.9f, 1.0f},    // 1.77: 5.87 and 1.00 stay at the minimum
        {1440, 3200, 7.37f, 1.25f},  // 2.22: 7.367625 and 1.24875
        {1000, 2000, 6.64f, 1.13f},  // 2.00: the UI size 1.125 is a half and rounds away from zero
        {1000, 1500, 5.9f, 1.0f},    // 1.5: below 16:9, the minimum sizes
        {1920, 1080, 5.9f, 1.0f},    // landscape
        {1000, 1000, 5.9f, 1.0f},
    };
    for (const FitCase& c : cases) {
        CameraFit::Sizes s{0, 0};
        ASSERT_TRUE(CameraFit::Compute(c.width, c.height, s)) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(s.board, c.board) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(s.ui, c.ui) << c.width << "x" << c.height;
    }
}

TEST(CameraFitTest, WindowWithoutAreaLeavesTheSizesAlone) {
    for (const auto& [w, h] : {std::pair{0, 1920}, {1080, 0}, {-5, 100}, {0, 0}}) {
        CameraFit::Sizes s{3, 4};
        EXPECT_FALSE(CameraFit::Compute(w, h, s));
        EXPECT_EQ(s.board, 3);
        EXPECT_EQ(s.ui, 4);
    }
}

// Rounding works on the float's exact value: 1.005f is really 1.00499999..., so it rounds down, while
// float arithmetic (1.005f * 100 = 100.5f) would round it up; true halves go away from zero.
TEST(CameraFitTest, RoundingUsesTheExactValueAndHalvesAwayFromZero) {
    const std::pair<float, float> cases[] = {
        {1.005f, 1.0f},      {1.125f, 1.13f},     {-1.125f, -1.13f},   {0.125f, 0.13f}, {2.675f, 2.67f},
        {1.7777778f, 1.78f}, {2.1666667f, 2.17f}, {1.3333334f, 1.33f}, {0.0f, 0.0f},    {7.2016875f, 7.2f},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CameraFit::Round2(in), out) << in;
}

}  // namespace
