/*
 * Supplies panels by kind in two ways: pooled copies for play, and resting samples whose values
 * can be read. Both start from the first table row that names the kind. Samples are cached by
 * template, so kinds that share a template also share one sample.
 */
#include "pieces/PanelManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/core/ObjectPool.h"
#include "match/board/Board.h"
#include "match/board/Panel.h"
#include "pieces/panels/layered/IceCreamCreatorPanel.h"
#include "pieces/panels/layered/IceCreamPanel.h"

void PanelManager::Awake() {
    SceneInstance::Awake();
    Register();
}

void PanelManager::OnDestroy() {
    Unregister();
    SceneInstance::OnDestroy();
}

void PanelManager::Init() {
    IceCreamPanel::ResetStatics();
    IceCreamCreatorPanel::ResetStatics();
}

// The result points into List_Panel, so it must not be kept across a change to that table.
const PanelObj* PanelManager::FindRow(PanelType type) const {
    for (const PanelObj& row : List_Panel)
        if (row.m_PanelType == type)
            return &row;
    return nullptr;
}

Panel* PanelManager::CreatePanel(PanelType type, Board* parentBoard) {
    const PanelObj* row = FindRow(type);
    ObjectPool* pool = ObjectPool::Instance();
    if (!row || !row->m_PanelObj || !pool)
        return nullptr;
    engine::GameObject* parent = parentBoard ? &parentBoard->gameObject() : nullptr;
    engine::GameObject* copy = pool->GetObject(row->m_PanelObj, parent);
    Panel* panel = copy ? copy->GetComponent<Panel>() : nullptr;
    if (copy && !panel)
        pool->Restore(copy);  // a template without a panel: give the copy straight back
    return panel;
}

const Panel* PanelManager::GetPanelInfo(PanelType type) const {
    const PanelObj* row = FindRow(type);
    if (!row || !row->m_PanelObj)
        return nullptr;
    if (auto it = m_samples.find(row->m_PanelObj); it != m_samples.end())
        return it->second;
    if (!m_infoRoot) {
        m_infoRoot = scene().CreateGameObject("PanelInfo", &gameObject());
        // Has to happen before the first sample is instantiated below, because the inactive parent
        // is what keeps the sample's hooks from running.
        m_infoRoot->SetActive(false);
    }
    const Panel* panel = scene().Instantiate(*row->m_PanelObj, m_infoRoot)->GetComponent<Panel>();
    // A template without a Panel is stored as null, so later calls return null without
    // instantiating it again.
    m_samples[row->m_PanelObj] = panel;
    return panel;
}

void PanelManager::FillPanelInfo() {
    Dic_PanelInfo.clear();
    // The lookup goes by kind, so if a kind's first row has no template, its later rows do not
    // help and the kind stays out of the dictionary.
    for (const PanelObj& row : List_Panel)
        if (!Dic_PanelInfo.count(row.m_PanelType))
            if (const Panel* panel = GetPanelInfo(row.m_PanelType))
                Dic_PanelInfo[row.m_PanelType] = panel;
}

// Reading clears the flag, so a second call returns false until the flag is set again.
bool PanelManager::TakeIceCreamBrust() {
    const bool hit = IceCreamPanel::m_IceCreamBrust;
    IceCreamPanel::m_IceCreamBrust = false;
    return hit;
}
