/*
 * Grows one jewel per hit and, on the fourth, throws the stage's pieces onto ordinary pieces of
 * the board. Brust starts Co_Grow, which shows a jewel, counts it and, when the count is full,
 * runs Co_Release before answering the cell. Co_Release builds display pieces, flies them to their
 * target cells and then generates the real pieces there. IsProcess covers the whole run, so hits
 * in that time are answered at once with false; m_flying holds the display pieces, so OnDisable
 * can hand them back if the run is cut short.
 */
#include "pieces/panels/multi/JewelTreePanel.h"

#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "match/board/Item.h"
#include "match/stage/Stage.h"
#include "pieces/panels/layered/PanelFx.h"
#include "pieces/panels/multi/SharedPanel.h"

namespace {

constexpr float kJewelScale = 0.7f;
constexpr float kCell = Board::kCellSize;

// Where the jewels hang in the crown, from the top-left cell's centre.
constexpr engine::Vec3 kJewelPos[JewelTreePanel::kJewelCount] = {
    {0.08f, 0.02f, -0.01f},  {0.36f, 0.14f, -0.01f},  {0.64f, 0.02f, -0.01f},
    {0.16f, -0.30f, -0.01f}, {0.56f, -0.30f, -0.01f}, {0.36f, -0.12f, -0.01f},
};

// The sprite is looked up by the child's name: JewelTree_B finds panel_JewelTree_B.
engine::SpriteRenderer* AddSprite(engine::GameObject& root, const std::string& name, engine::Vec3 local) {
    engine::GameObject* child = root.scene().CreateGameObject(name, &root);
    child->transform().SetLocalPosition(local);
    auto* sprite = child->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::SpriteStore::Find("panel_" + name);
    return sprite;
}

void GiveBack(Item* item) {
    if (item && ObjectPool::Instance())
        ObjectPool::Instance()->Restore(&item->gameObject());
}

}  // namespace

// The child sprites are built once here and reused, so Init only hides the jewels and never adds
// any.
void JewelTreePanel::OnCreate() {
    Panel::OnCreate();
    // The other three quarters of the drawing, then the jewels in front of them.
    AddSprite(gameObject(), "JewelTree_B", {kCell, 0, 0});
    AddSprite(gameObject(), "JewelTree_C", {0, -kCell, 0});
    AddSprite(gameObject(), "JewelTree_D", {kCell, -kCell, 0});
    m_ListJewel.clear();
    for (const engine::Vec3& pos : kJewelPos)
        m_ListJewel.push_back(AddSprite(gameObject(), "JewelTree_Jewel", pos));
}

void JewelTreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // One drawing whatever the stage wrote as defence.
    SetSprite(1);
    IsProcess = false;
    m_flying.clear();
    Init();
}

void JewelTreePanel::Init() {
    JewelCnt = 0;
    for (engine::SpriteRenderer* jewel : m_ListJewel)
        jewel->gameObject().SetActive(false);
}

std::vector<Board*> JewelTreePanel::Cells() const {
    if (!m_Board)
        return {};
    return {m_Board, m_Board->Right(), m_Board->Bottom(), m_Board->BottomRight()};
}

void JewelTreePanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (IsProcess) {
        if (complete)
            complete(false, this);
        return;
    }
    StartTask(Co_Grow(std::move(complete)));
}

// Walks the ring of jewels from a random start to the first hidden one. With six jewels, start 4
// and jewels 4 and 5 already shown, the third try is (4 + 2) % 6 = 0.
void JewelTreePanel::ShowJewel() {
    const int n = static_cast<int>(m_ListJewel.size());
    if (n == 0)
        return;
    const int start = engine::Engine::Current().BoardRandom().Range(0, n);
    for (int k = 0; k < n; ++k) {
        engine::SpriteRenderer* jewel = m_ListJewel[static_cast<size_t>((start + k) % n)];
        if (jewel->gameObject().ActiveSelf())
            continue;
        jewel->gameObject().SetActive(true);
        engine::Transform& t = jewel->transform();
        t.SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(t, engine::Vec3{kJewelScale, kJewelScale, 1}, 0.3f)
            .SetEase(engine::Ease::Linear);
        if (EffectDispenser* effects = panelfx::Effects())
            effects->JewelTreeEffect(t.Position());
        return;
    }
}

engine::Task JewelTreePanel::Co_Grow(Complete complete) {
    // Raised before the first wait and dropped only after a release has ended, which keeps two
    // runs from sharing JewelCnt and m_flying.
    IsProcess = true;
    ShowJewel();
    JewelCnt += 1;
    panelfx::Sound("cre_candy2");
    // Matches the 0.3 second scale-up of the new jewel, so the fourth is full size before the
    // release hides it.
    co_await engine::Seconds{0.3f};
    if (JewelCnt >= kJewelsToRelease)
        co_await Co_Release();
    IsProcess = false;
    if (complete)
        complete(false, this);
}

engine::Task JewelTreePanel::Co_Release() {
    // The jewels' places, read before the reset hides them.
    std::vector<engine::Vec3> places;
    for (size_t i = 0; i < m_ListJewel.size() && places.size() < kJewelsToRelease; ++i)
        places.push_back(m_ListJewel[i]->transform().Position() + engine::Vec3(0, -Board::kHalfCell, -1));
    Init();
    const Stage* stage = m_Board ? m_Board->m_stage : nullptr;
    m_flying.clear();
    for (size_t i = 0; i < places.size() && m_Board; ++i) {
        const ItemType type = stage ? stage->JewelTreeItem[i] : ItemType::Line_X;
        const ColorType color = stage ? stage->JewelTreeItemColor[i] : ColorType::Rnd;
        Item* piece = m_Board->CreateItem(type, color);
        // A piece that could not be made is left out, so m_flying may hold fewer than four and
        // fewer targets are asked for.
        if (!piece)
            continue;
        piece->transform().SetPosition(places[i]);
        piece->transform().SetLocalScale({kJewelScale, kJewelScale, 1});
        if (EffectDispenser* effects = panelfx::Effects())
            effects->ItemChangeEffect(places[i]);
        m_flying.push_back(piece);
    }
    panelfx::Sound("tm");
    co_await engine::Seconds{0.3f};

    MatchManager* match = MatchManager::Instance();
    std::vector<Board*> targets =
        match ? match->GetNormalItemBoards(static_cast<int>(m_flying.size())) : std::vector<Board*>{};
    panelfx::Sound("blockchange");
    // Shared with the tween callbacks, so one that fires after this task has ended still has a
    // live counter to lower.
    auto flying = std::make_shared<int>(0);
    for (size_t i = 0; i < targets.size(); ++i) {
        Board* target = targets[i];
        // Both flags mark the target as busy while its new piece is in the air.
        target->IsItemBrusting = true;
        target->IsDropAnim = true;
        // Pairing by index needs GetNormalItemBoards to return no more boards than pieces; with
        // fewer boards, the spare pieces stay put and are given back at the end.
        engine::Transform& t = m_flying[i]->transform();
        *flying += 1;
        engine::Tweens::Sequence()
            .Insert(0, engine::Tweens::Scale(t, engine::Vec3{2, 2, 1}, 0.4f).SetEase(engine::Ease::OutCubic))
            .Insert(0.4f,
                    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.4f).SetEase(engine::Ease::InCubic))
            .Insert(0, engine::Tweens::Move(t, target->transform().Position() + engine::Vec3(0, 0, -1), 0.8f)
                           .SetEase(engine::Ease::Linear))
            .OnComplete([flying] { *flying -= 1; });
    }
    // The two 0.4 second scalings and the 0.8 second move end together.
    co_await engine::Seconds{0.8f};
    // A flight killed on the way never reports; a few frames are enough for the rest to land.
    for (int frame = 0; frame < 10 && *flying > 0; ++frame)
        co_await engine::NextFrame{};

    for (size_t i = 0; i < targets.size(); ++i) {
        Board* target = targets[i];
        const Item* piece = m_flying[i];
        // The cell gets a new piece of the same type and colour; the flown one was only for show
        // and returns to the pool below.
        target->GenItem(piece->m_ItemType, piece->m_Color, false, false);
        if (EffectDispenser* effects = panelfx::Effects())
            effects->ItemChangeEffect(target->transform().Position());
        target->IsItemBrusting = false;
        target->IsDropAnim = false;
        panelfx::RequestMatch(target);
    }
    if (!targets.empty())
        panelfx::Sound("tm");
    for (Item* piece : m_flying)
        GiveBack(piece);
    m_flying.clear();
}

void JewelTreePanel::OnDisable() {
    IsProcess = false;
    if (gameObject().IsDestroying()) {
        m_flying.clear();  // the scene is going; the pieces go with it
        return;
    }
    // A release cut short leaves no display piece behind.
    for (Item* piece : m_flying)
        GiveBack(piece);
    m_flying.clear();
    // Only a tree switched off itself, not one hidden by a parent, is dropped from its cells'
    // lists.
    if (!gameObject().ActiveSelf())
        sharedpanel::ForgetEverywhere(*this, Cells());
}
