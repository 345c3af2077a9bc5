/*
 * Lets a food leave by a timed take, maps its item type to a goal and counts the active pieces.
 * Take starts a coroutine that waits, plays the sound and only then answers.
 */
#include "pieces/items/obstacles/FoodItem.h"

#include "pieces/items/obstacles/ObstacleBurst.h"

MissionKind FoodItem::FoodKind(ItemType type) {
    const int offset = static_cast<int>(type) - static_cast<int>(ItemType::Misson_Food1);
    constexpr int kFoods = 6;
    if (offset < 0 || offset >= kFoods)
        return MissionKind::None;
    // Both enums must list the six foods in the same order: offset 2 becomes StrawberryCake + 2,
    // the third food goal.
    return static_cast<MissionKind>(static_cast<int>(MissionKind::StrawberryCake) + offset);
}

// Nothing to show: a food goes only by being taken, so a burst just answers.
void FoodItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    if (complete)
        complete();
}

void FoodItem::Take(Complete complete) {
    StartTask(Co_Take(std::move(complete)));
}

engine::Task FoodItem::Co_Take(Complete complete) {
    co_await engine::Seconds{kTakeTime};
    obstacle::Sound("object_down");
    if (complete)
        complete();
}

void FoodItem::MissionApply() {
    const MissionKind kind = FoodKind(m_ItemType);
    // A type outside the food range has no goal to report, so it falls back to the base handling.
    if (kind == MissionKind::None) {
        Item::MissionApply();
        return;
    }
    obstacle::ReportOnce(*this, MissionType::Food, kind);
}

void FoodItem::OnShow() {
    obstacle::Raise(m_Count);
}

void FoodItem::OnHide() {
    obstacle::Lower(m_Count);
}
