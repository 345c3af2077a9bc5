#include "pieces/panels/multi/StelePanel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "match/mission/MissionManager.h"
#include "match/stage/enums/SteleType.h"
#include "pieces/panels/layered/PanelFx.h"
#include "pieces/panels/multi/SharedPanel.h"

engine::Vec3 StelePanel::GetCorrectPos(int steleType) {
    constexpr float h = Board::kHalfCell;
    switch (static_cast<SteleType>(steleType)) {
        case SteleType::Stele_2X1:
            return {h, 0, 0};
        case SteleType::Stele_1X2:
            return {0, -h, 0};
        case SteleType::Stele_2X2:
            return {h, -h, 0};
        case SteleType::Stele_3X2:
            return {2 * h, -h, 0};
        case SteleType::Stele_2X3:
            return {h, -2 * h, 0};
        default:
            return {0, 0, 0};
    }
}

void StelePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_found = false;
    m_ListSteleBoard.clear();
    SetSprite(Defence);
    if (m_SpriteRender && &m_SpriteRender->gameObject() != &gameObject())
        m_SpriteRender->transform().SetLocalPosition(GetCorrectPos(Defence));
}

void StelePanel::SetSteleBoards(int steleType) {
    m_ListSteleBoard.clear();
    Board* a = m_Board;
    if (!a)
        return;
    Board* r = a->Right();
    Board* b = a->Bottom();
    Board* br = a->BottomRight();
    switch (static_cast<SteleType>(steleType)) {
        case SteleType::Stele_2X1:
            m_ListSteleBoard = {a, r};
            break;
        case SteleType::Stele_1X2:
            m_ListSteleBoard = {a, b};
            break;
        case SteleType::Stele_2X2:
            m_ListSteleBoard = {a, r, b, br};
            break;
        case SteleType::Stele_3X2:
            m_ListSteleBoard = {a, r, r ? r->Right() : nullptr, b, br, br ? br->Right() : nullptr};
            break;
        case SteleType::Stele_2X3:
            m_ListSteleBoard = {a, b, b ? b->Bottom() : nullptr, r, br, br ? br->Bottom() : nullptr};
            break;
        default:
            break;
    }
    // A footprint past the board's edge keeps the cells it has.
    std::erase(m_ListSteleBoard, nullptr);
}

bool StelePanel::IsCovered() const {
    for (const Board* cell : m_ListSteleBoard)
        for (const Panel* p : cell->m_listPanel)
            if (p->m_PanelType == PanelType::Stele_Hide && p->Defence > 0)
                return true;
    return false;
}

void StelePanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    // The cell waits for every answer, so even a stele that stays buried answers.
    const bool free = !m_found && !IsCovered();
    if (free) {
        m_found = true;
        panelfx::Sound("slate_find");
        // Counted while the stele is still on show, so the goal display can fly it off.
        MissionApply();
        if (MatchManager* match = MatchManager::Instance())
            match->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
    }
    if (complete)
        complete(false, this);
    if (free)
        sharedpanel::LetGoAll(*this, std::vector<Board*>(m_ListSteleBoard));
}

void StelePanel::MissionApply() {
    MissionManager* missions = MissionManager::Instance();
    engine::GameObject* shown = m_SpriteRender ? &m_SpriteRender->gameObject() : &gameObject();
    if (!missions) {
        panelfx::Report(*this, MissionType::Stele, MissionKind::Stele);
        return;
    }
    missions->MissionApply_Stele(shown, MissionType::Stele, MissionKind::Stele, Defence);
    if (missions->GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele) > 0 || !m_Board ||
        !m_Board->m_matchMgr)
        return;
    // Every stele of the goal is found: the covers left anywhere have nothing more to hide.
    for (Board* cell : m_Board->m_matchMgr->m_ListBoard) {
        Panel* cover = cell ? cell->GetPanel(PanelType::Stele_Hide) : nullptr;
        // A cover that has just broken is being removed by its own cell.
        if (!cover || cover->Defence <= 0)
            continue;
        if (EffectDispenser* effects = panelfx::Effects())
            effects->SteleHideEffect(cell->transform().Position(), cover->Defence);
        panelfx::Sound("w_crush");
        cell->PanelDestroy(cover);
    }
}

void StelePanel::OnDisable() {
    // Given back by one cell on its own (a stage restart): no other cell may keep listing it.
    if (!gameObject().ActiveSelf() && !gameObject().IsDestroying())
        sharedpanel::ForgetEverywhere(*this, m_ListSteleBoard);
}
