/*
 * Exercises three small helpers: logging behind static switches, stepping through an enum with
 * wrap-around, and a quadratic Bezier curve. The log tests swap in a sink that records what gets
 * through, and put the old one back afterwards. The enum tests depend on the EnumValues
 * specialisations below, whose arrays supply the order that Next and Before follow.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/core/Bezier.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/Util.h"

enum class ConveyerBeltDirProbe { Left = 0, Top = 1, Right = 2, Bottom = 3 };
// Specialised outside the unnamed namespace, because a specialisation must be declared in a
// namespace that encloses the primary template.
template <>
struct EnumValues<ConveyerBeltDirProbe> {
    static constexpr std::array values{ConveyerBeltDirProbe::Left, ConveyerBeltDirProbe::Top,
                                       ConveyerBeltDirProbe::Right, ConveyerBeltDirProbe::Bottom};
};

// Declaration order is not value order.
enum class Sparse { B = 20, A = -1, C = 5 };
template <>
struct EnumValues<Sparse> {
    static constexpr std::array values{Sparse::B, Sparse::A, Sparse::C};
};

namespace {

class UtilDebugTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Util::Debug::ResetStatics();
        // The sink captures this fixture, so TearDown has to take it off before the fixture is
        // gone.
        previous = engine::EngineLog::SetSink([this](engine::LogLevel level, std::string_view m) {
            lines.emplace_back(level, std::string(m));
        });
    }
    void TearDown() override {
        engine::EngineLog::SetSink(previous);
        Util::Debug::ResetStatics();
    }
    // Each call passes a different kind of argument (literal, int, string, exception), so the
    // expected texts also cover the conversion: 42 arrives as "42" and the exception as its what()
    // text.
    void WriteOneOfEach() {
        Util::Debug::Log("x");
        Util::Debug::LogWarning(42);
        Util::Debug::LogError(std::string("err"));
        Util::Debug::LogException(std::runtime_error("boom"));
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::EngineLog::Sink previous;
};

TEST_F(UtilDebugTest, WritesNothingAsShipped) {
    WriteOneOfEach();
    EXPECT_TRUE(lines.empty());
}

TEST_F(UtilDebugTest, EachSwitchGatesItsOwnCall) {
    const struct {
        bool* flag;
        engine::LogLevel level;
        const char* text;
    } cases[] = {
        {&Util::Debug::bLog, engine::LogLevel::Info, "x"},
        {&Util::Debug::bLogWarning, engine::LogLevel::Warning, "42"},
        {&Util::Debug::bLogError, engine::LogLevel::Error, "err"},
        {&Util::Debug::bLogException, engine::LogLevel::Error, "boom"},
    };
    for (const auto& c : cases) {
        // Turns the previous case's switch off again; without it the second pass would record two
        // lines instead of one.
        Util::Debug::ResetStatics();
        lines.clear();
        *c.flag = true;
        WriteOneOfEach();
        // Fatal, because the next lines read lines[0].
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].first, c.level);
        EXPECT_EQ(lines[0].second, c.text);
    }
}

TEST(ExtensionsTest, NextAndBeforeWrapInDeclarationOrder) {
    using D = ConveyerBeltDirProbe;
    EXPECT_EQ(Extensions::Next(D::Bottom), D::Left);
    EXPECT_EQ(Extensions::Before(D::Left), D::Bottom);
    EXPECT_EQ(Extensions::Next(D::Left), D::Top);
    EXPECT_EQ(Extensions::Before(D::Right), D::Top);
    const struct {
        Sparse src, next, before;
    } cases[] = {{Sparse::B, Sparse::A, Sparse::C},
                 {Sparse::A, Sparse::C, Sparse::B},
                 {Sparse::C, Sparse::B, Sparse::A}};
    for (const auto& c : cases) {
        EXPECT_EQ(Extensions::Next(c.src), c.next);
        EXPECT_EQ(Extensions::Before(c.src), c.before);
    }
    // A value that is not declared: Next gives the first, Before the last.
    EXPECT_EQ(Extensions::Next(static_cast<Sparse>(7)), Sparse::B);
    // The array runs B, A, C, so the last value is C, although B holds the largest number, 20.
    EXPECT_EQ(Extensions::Before(static_cast<Sparse>(7)), Sparse::C);
}

TEST(BezierTest, QuadraticPoint) {
    const engine::Vec3 s{0, 0, 0}, c{2, 4, 1}, e{4, 0, 2};
    EXPECT_EQ(Bezier::Bezier2(s, c, e, 0), s);
    EXPECT_EQ(Bezier::Bezier2(s, c, e, 1), e);
    // The mean of the chord's midpoint and the control point.
    const engine::Vec3 mid = ((s + e) * 0.5f + c) * 0.5f;
    // At t = 0.5 the weights are 1/4, 1/2 and 1/4, so y = 0.5 * 4 = 2, and mid.y is (0 + 4) * 0.5
    // = 2 as well.
    const engine::Vec3 at = Bezier::Bezier2(s, c, e, 0.5f);
    EXPECT_FLOAT_EQ(at.x, mid.x);
    EXPECT_FLOAT_EQ(at.y, mid.y);
    EXPECT_FLOAT_EQ(at.z, mid.z);
    const engine::Vec3 q = Bezier::Bezier2(s, c, e, 0.25f);
    // Both end points have y = 0, so only the control point's term 2t(1 - t) * 4 remains, which is
    // 1.5 here.
    EXPECT_FLOAT_EQ(q.y, 2 * 0.25f * 0.75f * 4);
}

}  // namespace
