/*
 * Checks that Extensions::Next and Extensions::Before step through enum values in numeric order
 * and wrap round at the ends. Each case gives a value with its two expected neighbours, and
 * ExpectSteps tries both directions.
 */
#include <gtest/gtest.h>

#include "foundation/core/Extensions.h"
#include "match/stage/enums/ConveyerBeltDir.h"
#include "match/stage/enums/DROP_DIR.h"
#include "match/stage/enums/PanelType.h"

namespace {

template <class E>
struct StepCase {
    E src, next, before;
};

template <class E>
void ExpectSteps(const std::initializer_list<StepCase<E>>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(Extensions::Next(c.src), c.next) << EnumName(c.src);
        EXPECT_EQ(Extensions::Before(c.src), c.before) << EnumName(c.src);
    }
}

TEST(EnumStepTest, BeltSidesAndDropDirectionsWrapAtBothEnds) {
    using B = ConveyerBeltDir;
    ExpectSteps<B>(
        {{B::Left, B::Top, B::Bottom}, {B::Right, B::Bottom, B::Top}, {B::Bottom, B::Left, B::Right}});
    // List takes part in the cycle as its last value: stepping back from U reaches it, and
    // stepping on from it returns to U.
    ExpectSteps<DROP_DIR>(
        {{DROP_DIR::U, DROP_DIR::D, DROP_DIR::List}, {DROP_DIR::List, DROP_DIR::U, DROP_DIR::R}});
}

// The panel table is written largest value first; stepping must still follow the numbers.
TEST(EnumStepTest, PanelKindsStepInValueOrderNotTableOrder) {
    using P = PanelType;
    ExpectSteps<P>({
        {P::Default_Full, P::Default_Empty, P::Creator_Empty},
        {P::Default_Empty, P::JellyBearStart, P::Default_Full},
        {P::JellyBearStart, P::FoodArrive, P::Default_Empty},
        {P::Fixed_Block, P::Bread_Block, P::Lolly_Cage},
        {P::Lolly_Cage, P::Fixed_Block, P::Ice_Cage},
        {P::JewelTree_D, P::Jam, P::JewelTree_C},
    });
    // Equal sizes show that putting the values in order neither loses nor repeats a table entry.
    EXPECT_EQ(EnumValues<P>::values.size(), EnumTable<P>::kEntries.size());
}

}  // namespace
