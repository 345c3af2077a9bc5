/*
 * Checks how a colour gradient is evaluated: linear blending between sorted keys, end keys held
 * outside their range, and separate alpha keys that replace the alpha of the colour keys.
 */
#include <gtest/gtest.h>

#include "engine/fx/ColorGradient.h"

namespace engine {
namespace {

void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

TEST(ParticleColorGradientTest, BlendsBetweenNeighbouringKeysWhateverTheOrderTheyWereAdded) {
    ColorGradient g;
    ExpectColor(g.Evaluate(0.3f), Color::White(), "no keys: white");
    // Added out of order on purpose. Time 0.25 lies halfway between the keys at 0 and 0.5, which
    // gives half red and half green.
    g.AddKey(1, {0, 0, 1, 0}).AddKey(0, {1, 0, 0, 1}).AddKey(0.5f, {0, 1, 0, 1});
    ExpectColor(g.Evaluate(-1), {1, 0, 0, 1}, "before the first key");
    ExpectColor(g.Evaluate(0.25f), {0.5f, 0.5f, 0, 1}, "between the first two");
    ExpectColor(g.Evaluate(0.75f), {0, 0.5f, 0.5f, 0.5f}, "between the last two, alpha from the colour keys");
    ExpectColor(g.Evaluate(2), {0, 0, 1, 0}, "after the last key");
}

TEST(ParticleColorGradientTest, AlphaKeysDecideAlphaAlone) {
    ColorGradient g({1, 0, 0, 1}, {1, 0, 0, 1});
    // Also unsorted: 0.5 is midway between 0.2 and 0.8, so alpha is 0.5.
    g.SetKeys(g.ColorKeys(), {{0.8f, 0.0f}, {0.2f, 1.0f}});
    EXPECT_FLOAT_EQ(g.Evaluate(0).a, 1.0f);
    EXPECT_NEAR(g.Evaluate(0.5f).a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(g.Evaluate(1).a, 0.0f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).r, 1.0f);
}

}  // namespace
}  // namespace engine
