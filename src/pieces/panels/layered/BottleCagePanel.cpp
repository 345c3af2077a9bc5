#include "pieces/panels/layered/BottleCagePanel.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/ObjectPool.h"
#include "match/board/Item.h"
#include "pieces/items/ObstacleCounts.h"
#include "pieces/panels/layered/PanelFx.h"

namespace {

constexpr engine::Vec3 kTowardsViewer{0, 0, -1};

}  // namespace

void BottleCagePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void BottleCagePanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}

void BottleCagePanel::MissionApply() {
    panelfx::Report(*this, MissionType::OrderN, MissionKind::Bottle);
}

void BottleCagePanel::BottleBrust(Item* key) {
    if (!key || !m_Board || Defence < 1)
        return;
    // The key goes back to the pool right after its burst: the flight keeps only what it needs.
    StartTask(Co_KeyFlight(key->m_Color, key->m_Board ? key->m_Board : m_Board));
}

std::shared_ptr<bool> BottleCagePanel::Fly(engine::GameObject& copy, engine::GameObject* shine,
                                           engine::Vec3 target) {
    auto ended = std::make_shared<bool>(false);
    engine::GameObject* field = nullptr;
    MatchManager* match = MatchManager::Instance();
    const int attempt = match ? match->m_attempt : 0;
    if (match)
        field = match->m_gameField;
    engine::GameObject* copyObj = &copy;
    // Runs once, whether the sequence completes or is killed: the shine finishes on its own.
    auto finish = [ended, copyObj, shine, field, match, attempt] {
        if (*ended)
            return;
        *ended = true;
        // A stage started since took the copy and the shine back; they may be in use again.
        if (match != MatchManager::Instance() || (match && match->m_attempt != attempt))
            return;
        if (shine)
            shine->SetParent(field, true);
        if (ObjectPool* pool = ObjectPool::Instance())
            pool->Restore(copyObj);
    };
    engine::Transform& t = copy.transform();
    engine::Tweens::Sequence()
        .Insert(0, engine::Tweens::Scale(t, 1.5f, 0.4f).SetEase(engine::Ease::OutCubic))
        .Insert(0.4f, engine::Tweens::Scale(t, 0.5f, 0.4f).SetEase(engine::Ease::InCubic))
        .Insert(0, engine::Tweens::Move(t, target, kFlightTime).SetEase(engine::Ease::Linear))
        .OnComplete(finish)
        .OnKill(finish);
    return ended;
}

engine::Task BottleCagePanel::Co_KeyFlight(ColorType color, Board* keyBoard) {
    Board* cell = m_Board;
    cell->PanelBrustingCount += 1;
    m_flights += 1;
    std::shared_ptr<bool> ended;
    if (Item* copy = keyBoard->CreateItem(ItemType::Key, color)) {
        engine::Transform& t = copy->transform();
        t.SetPosition(t.Position() + kTowardsViewer);
        engine::GameObject* shine = nullptr;
        if (EffectDispenser* effects = panelfx::Effects())
            shine = effects->BottleShine(keyBoard->transform().Position());
        if (shine)
            shine->SetParent(&copy->gameObject(), true);
        ended = Fly(copy->gameObject(), shine, cell->transform().Position() + kTowardsViewer);
    }
    float waited = 0;
    while (ended && !*ended && waited < kFlightLimit) {
        co_await engine::NextFrame{};
        waited += engine::Engine::Current().DeltaTime();
    }
    m_flights -= 1;
    cell->PanelBrustingCount = std::max(0, cell->PanelBrustingCount - 1);
    // An earlier flight may have opened the cage meanwhile.
    if (Defence < 1 || m_Board != cell)
        co_return;
    Defence -= 1;
    SetSprite(Defence);
    if (EffectDispenser* effects = panelfx::Effects())
        effects->BottleEffect(panelfx::CellPosition(*this));
    panelfx::Sound("bottle_destroy");
    if (MatchManager* mgr = MatchManager::Instance())
        mgr->ScoreTextShow(DestoryScore, cell, ColorType::None);
    MissionApply();
    if (Defence == 0)
        Open();
}

void BottleCagePanel::Open() {
    Board* cell = m_Board;
    panelfx::RequestMatch(cell);
    auto& cages = Board::ListBottlePanel;
    cages.erase(std::remove(cages.begin(), cages.end(), this), cages.end());
    // Keys are of no use once no cage is left: they turn into plain pieces of their colour.
    if (cages.empty() && ObstacleCounts::KeyCount > 0)
        if (MatchManager* mgr = MatchManager::Instance())
            for (Board* b : mgr->m_ListBoard)
                if (b && b->m_item && b->m_item->m_ItemType == ItemType::Key)
                    b->GenItem(ItemType::Normal, b->m_item->m_Color, false, false);
    cell->PanelDestroy(this);
}

void BottleCagePanel::OnDisable() {
    // Flights still on their way are dropped with the cage; the cell must not wait for them. Only
    // their share is released, so a hit of another panel on the cell keeps its own.
    if (m_Board && m_flights > 0)
        m_Board->PanelBrustingCount = std::max(0, m_Board->PanelBrustingCount - m_flights);
    m_flights = 0;
}
