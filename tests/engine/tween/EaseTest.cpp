#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr int kEaseCount = static_cast<int>(Ease::Count);

Ease At(int i) {
    return static_cast<Ease>(i);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(Easing::Name(At(i)));
        EXPECT_EQ(Easing::Evaluate(At(i), 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(At(i), 1.0f), 1.0f);
        // Out of range input is clamped to the ends.
        EXPECT_EQ(Easing::Evaluate(At(i), -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(At(i), 1.5f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(At(i), std::nanf("")), 0.0f);
    }
}

TEST(EaseTest, EveryCurveIsContinuousNearItsEnds) {
    // A wrong constant shows up as a jump between the clamped end and the first computed value
    // (close enough to the end for the steep Circ curves).
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(Easing::Name(At(i)));
        EXPECT_NEAR(Easing::Evaluate(At(i), 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(Easing::Evaluate(At(i), 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, KnownMidValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.2f, 0.3025f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f);
    }
}

// Each Out curve is its In curve turned around, and each InOut curve is the In curve squeezed into the first
// half and the Out curve into the second. Checking that on a grid pins every formula against its partners.
TEST(EaseTest, InOutAndInOutCurvesAgree) {
    for (int family = static_cast<int>(Ease::InSine); family + 2 < kEaseCount; family += 3) {
        const Ease in = At(family);
        const Ease out = At(family + 1);
        const Ease inOut = At(family + 2);
        SCOPED_TRACE(Easing::Name(in));
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            EXPECT_NEAR(Easing::Evaluate(out, t), 1.0f - Easing::Evaluate(in, 1.0f - t), 1e-4f) << t;
            const float expected = t < 0.5f ? 0.5f * Easing::Evaluate(in, 2 * t)
                                            : 0.5f + 0.5f * Easing::Evaluate(out, 2 * t - 1);
            // InOutBack and InOutElastic use their own constants for the shared shape.
            if (in != Ease::InBack && in != Ease::InElastic) {
                EXPECT_NEAR(Easing::Evaluate(inOut, t), expected, 1e-4f) << t;
            }
        }
        EXPECT_NEAR(Easing::Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EaseTest, CurvesWithoutOvershootRiseSteadilyAndStayInRange) {
    // Sine through Circ never overshoot; Elastic, Back and Bounce are allowed to.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutCirc); ++i) {
        SCOPED_TRACE(Easing::Name(At(i)));
        float prev = 0.0f;
        for (float t = 0.01f; t <= 1.0f; t += 0.01f) {
            const float v = Easing::Evaluate(At(i), t);
            EXPECT_GE(v, prev - 1e-6f);
            EXPECT_LE(v, 1.0f);
            prev = v;
        }
    }
}

TEST(EaseTest, NamesCoverEveryCurve) {
    EXPECT_STREQ(Easing::Name(Ease::OutQuad), "OutQuad");
    EXPECT_STREQ(Easing::Name(Ease::InOutBounce), "InOutBounce");
    EXPECT_STREQ(Easing::Name(Ease::Count), "Unknown");
}

}  // namespace
}  // namespace engine
