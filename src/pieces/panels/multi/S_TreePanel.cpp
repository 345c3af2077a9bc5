#include "pieces/panels/multi/S_TreePanel.h"

#include "match/stage/Stage.h"
#include "pieces/ItemManager.h"
#include "pieces/panels/layered/PanelFx.h"

void S_TreePanel::HitEffect(EffectDispenser& effects, engine::Vec3 pos, int left) {
    effects.S_TreeEffect(pos, left);
}

void S_TreePanel::OnHit() {
    if (Defence == 0)
        ItemCreate();
}

void S_TreePanel::ItemCreate() {
    if (!m_Board)
        return;
    // A table that was never loaded is all zeros, so the block leaves a plain piece as an empty row does.
    S_TreeData::Outcome outcome{ItemType::Normal, ColorType::Rnd};
    if (const ItemManager* items = ItemManager::Instance()) {
        const S_TreeData& table = items->m_S_TreeData;
        const S_TreeSettingType row =
            m_Board->m_stage ? m_Board->m_stage->S_Tree_SettingType : S_TreeSettingType::Basic;
        const auto i = static_cast<size_t>(row);
        const int total = i < table.total.size() ? table.total[i] : 0;
        const int r = total > 0 ? engine::Engine::Current().BoardRandom().Range(0, total) : 0;
        outcome = table.Pick(row, r);
    }
    m_Board->GenItem(outcome.type, outcome.color, false, false);
}
