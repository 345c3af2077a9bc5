/*
 * Pins the exact output of Random for fixed seeds and checks the rules of its two Range overloads.
 * The int overload excludes max and gives min for an empty or reversed range, while the float
 * overload includes both ends and accepts them in either order. Every test seeds its own
 * generator, so even the statistical checks give the same result on each run. The last test shows
 * that separate Random objects share no state.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

namespace {

using engine::Random;

// Expected values come from a separate model of SplitMix64-seeded xoshiro256** and Lemire's draw
// (which also reproduces the published xoshiro256** outputs 11520, 0, 1509978240 for state 1,2,3,4),
// so a change here means replays and stored boards would differ.
TEST(RandomSequence, FixedSeedGivesPinnedWords) {
    Random r(12345);
    EXPECT_EQ(r.NextU64(), 0xbe6a36374160d49bull);
    EXPECT_EQ(r.NextU64(), 0x214aaa0637a688c6ull);
    EXPECT_EQ(r.NextU64(), 0xf69d16de9954d388ull);
    EXPECT_EQ(r.NextU64(), 0x0c60048c4e96e033ull);
}

TEST(RandomSequence, FixedSeedGivesPinnedIntDraws) {
    Random small(42);
    // Range(0, 10) yields 0 to 9, and one draw too many or too few inside Range would shift every
    // later value in this list.
    const std::vector<int> expectedSmall = {0, 3, 6, 9, 9, 7, 7, 8, 7, 5, 6, 2};
    for (int want : expectedSmall)
        EXPECT_EQ(small.Range(0, 10), want);

    Random wide(7);
    const std::vector<int> expectedWide = {401152, -442498, 679254, 962195, 981720};
    for (int want : expectedWide)
        EXPECT_EQ(wide.Range(-1000000, 1000000), want);
}

TEST(RandomSequence, ReseedRestartsTheStream) {
    Random r(99);
    std::vector<uint64_t> first;
    // Eight words run past the four words of xoshiro256** state, so a reseed that restored only
    // part of the state would show.
    for (int i = 0; i < 8; ++i)
        first.push_back(r.NextU64());
    r.Seed(99);
    for (uint64_t want : first)
        EXPECT_EQ(r.NextU64(), want);
}

TEST(RandomIntRange, EmptyOrReversedRangeGivesMin) {
    Random r(3);
    // In the last pair max - min does not fit in an int, so a width computed in int would
    // overflow.
    const std::vector<std::pair<int, int>> cases = {{5, 5}, {5, 2}, {0, -1}, {INT_MAX, INT_MIN}};
    for (auto [min, max] : cases)
        EXPECT_EQ(r.Range(min, max), min) << min << ".." << max;
}

TEST(RandomIntRange, EveryValueOfASmallRangeAppearsEvenly) {
    Random r(2024);
    std::map<int, int> counts;
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[r.Range(-3, 3)];
    // A wrong count stops the test here, since begin() and rbegin() below need a map that is not
    // empty.
    ASSERT_EQ(counts.size(), 6u);  // -3..2, and nothing else
    EXPECT_EQ(counts.begin()->first, -3);
    EXPECT_EQ(counts.rbegin()->first, 2);
    // Each of the 6 values is expected 10000 times, give or take 1000. The standard deviation is
    // about 91, so only a real bias falls outside.
    for (auto [value, count] : counts)
        EXPECT_NEAR(count, kDraws / 6, kDraws / 60) << value;
}

TEST(RandomIntRange, ExtremeBoundsStayInside) {
    Random r(11);
    struct Case {
        int min, max;
    };
    // The first width, 2^32 - 1, does not fit in an int. The other three ranges hold a single
    // value each: {-1, 0} can only give -1.
    const std::vector<Case> cases = {
        {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX}, {-1, 0}};
    for (const Case& c : cases) {
        bool sawNegative = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawNegative |= v < 0;
        }
        // About half of the full range is negative, so 2000 draws without a negative value would
        // mean that part of it is never reached.
        if (c.min == INT_MIN && c.max == INT_MAX) {
            EXPECT_TRUE(sawNegative);
        }
    }
}

TEST(RandomFloatRange, StaysInsideTheClosedRange) {
    Random r(5);
    struct Case {
        float min, max;
    };
    const std::vector<Case> cases = {
        {-2.5f, 7.0f}, {0.0f, 1.0f}, {-FLT_MAX, FLT_MAX}, {1e-30f, 2e-30f}, {4.0f, -4.0f}};
    for (const Case& c : cases) {
        // Reversed ends are valid for floats: {4, -4} has to give values from -4 to 4, not just
        // min.
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        // The sum is a double because adding values near FLT_MAX would overflow a float.
        double sum = 0;
        constexpr int kDraws = 20000;
        for (int i = 0; i < kDraws; ++i) {
            const float v = r.Range(c.min, c.max);
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sum += v;
        }
        // Uniform: the mean sits in the middle (loosely, 2% of the width).
        const double middle = (static_cast<double>(lo) + hi) / 2;
        // The width is computed in double, as FLT_MAX - (-FLT_MAX) is infinite in float. For -2.5
        // to 7 the middle is 2.25 and the tolerance 9.5 * 0.02 = 0.19.
        EXPECT_NEAR(sum / kDraws, middle, (static_cast<double>(hi) - lo) * 0.02) << lo << ".." << hi;
    }
}

TEST(RandomFloatRange, BothEndsAreReachable) {
    // A range only one float wide: an inclusive draw must give both ends, nothing between.
    Random r(8);
    const float min = 1.0f;
    const float max = std::nextafter(1.0f, 2.0f);
    int sawMin = 0, sawMax = 0;
    for (int i = 0; i < 1000; ++i) {
        const float v = r.Range(min, max);
        ASSERT_TRUE(v == min || v == max) << v;
        (v == min ? sawMin : sawMax)++;
    }
    EXPECT_GT(sawMin, 100);
    EXPECT_GT(sawMax, 100);
    EXPECT_EQ(r.Range(3.5f, 3.5f), 3.5f);
}

TEST(RandomStreams, TwoStreamsAreIndependent) {
    // Drawing from the cosmetic stream must not move the board stream.
    Random boardAlone(1);
    std::vector<int> alone;
    for (int i = 0; i < 50; ++i)
        alone.push_back(boardAlone.Range(0, 6));

    Random board(1), cosmetic(2);
    std::vector<int> interleaved, cosmeticDraws;
    for (int i = 0; i < 50; ++i) {
        cosmeticDraws.push_back(cosmetic.Range(0, 6));
        // This extra draw moves the cosmetic stream on at a different pace from the board stream,
        // so any shared state would upset the board's values.
        cosmetic.Range(0.0f, 1.0f);
        interleaved.push_back(board.Range(0, 6));
    }
    EXPECT_EQ(interleaved, alone);
    EXPECT_NE(cosmeticDraws, alone);  // different seeds, different streams
}

}  // namespace
