#include <string>

#include "engine/tween/Tweens.h"
#include "foundation/core/Util.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"

namespace {

constexpr float kCreateScale = 0.2f;
constexpr float kCreateTime = 0.2f;

// The cells can make pieces before their own Start has run (stage start), so the registered maker
// stands in until then.
ItemMaker* Maker(const Board& b) {
    return b.m_itemMgr ? b.m_itemMgr : ItemMaker::Current();
}

// A pooled piece of the kind set up for the cell at the cell's position; null without a maker or a
// template of the kind.
Item* NewItem(Board& b, ItemType type, ColorType color) {
    ItemMaker* maker = Maker(b);
    Item* item = maker ? maker->CreateItem(type) : nullptr;
    if (!item) {
        Util::Debug::LogWarning("Board " + std::to_string(b.Index()) + ": no piece of kind " +
                                std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    // A pooled piece may still carry tweens of its previous life (a scale-in or a fall cut short by a
    // burst); they would fight the new placement and clear the new piece's creation flag early.
    engine::Tweens::KillTarget(item->transform());
    item->Init(&b, type, color);
    item->transform().SetPosition(b.GetBoardPos());
    return item;
}

// One cell towards the side the cell takes its pieces from.
engine::Vec3 SourceOffset(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::D:
            return {0, -Board::kCellSize, 0};
        case DROP_DIR::L:
            return {-Board::kCellSize, 0, 0};
        case DROP_DIR::R:
            return {Board::kCellSize, 0, 0};
        default:
            return {0, Board::kCellSize, 0};
    }
}

}  // namespace

Item* Board::GenItem(ItemType type, ColorType color, bool falling, bool score) {
    if (type == ItemType::None)
        return nullptr;
    if (m_item) {
        // A jelly bear turned back into a plain piece has not been collected.
        if (!(type == ItemType::Normal && m_item->m_ItemType == ItemType::JellyBear))
            m_item->MissionApply();
        ItemDestroy();
    }
    Item* item = NewItem(*this, type, color);
    if (!item)
        return nullptr;
    m_item = item;

    if (falling) {
        item->transform().SetPosition(GetBoardPos() + SourceOffset(DropDir()));
        item->m_CreateAnim = true;
    }
    item->transform().SetLocalScale({kCreateScale, kCreateScale, kCreateScale});
    engine::TweenHandle grow = engine::Tweens::Scale(item, 1.f, kCreateTime).SetLink(this);
    if (falling)
        grow.OnComplete([this, item] {
            item->m_CreateAnim = false;
            if (m_item)
                m_item->m_CreateAnim = false;
        });
    if (score)
        if (MatchManager* mgr = MatchManager::Instance())
            mgr->ScoreTextShow(item->CreateScore, this, color);
    return item;
}

Item* Board::CreateItem(ItemType type, ColorType color) {
    return NewItem(*this, type, color);
}

// The cell is emptied before the piece goes, so a hide hook that asks the cell sees it empty.
void Board::ItemDestroy() {
    Item* item = m_item;
    m_item = nullptr;
    IsDropAnim = false;
    if (item)
        item->Destroy();
}
