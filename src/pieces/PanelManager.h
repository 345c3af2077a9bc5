#pragma once

#include <map>
#include <vector>

#include "engine/scene/Prefab.h"
#include "foundation/startup/SceneInstance.h"
#include "match/board/PanelMaker.h"
#include "match/stage/enums/PanelType.h"

namespace engine {
class GameObject;
}
class Board;
class Panel;

// One row of the maker's template table: a kind and the template whose Panel is of the kind's class.
struct PanelObj {
    PanelType m_PanelType = PanelType::Default_Full;
    const engine::Prefab* m_PanelObj = nullptr;  // may be null: the row then gives no panel
};

// The panel maker: hands out pooled panels by kind from its template table.
class PanelManager : public SceneInstance<PanelManager>, public PanelMaker {
  public:
    // The template table (scene setting). Several rows may name one kind; the first wins.
    std::vector<PanelObj> List_Panel;
    // Template panels by kind for the stage editor; empty until FillPanelInfo.
    std::map<PanelType, const Panel*> Dic_PanelInfo;

    Panel* CreatePanel(PanelType type, Board* parentBoard) override;
    // Read from one resting sample per template, made under a hidden object on first use so that no
    // lifecycle hook of the kind runs for it.
    const Panel* GetPanelInfo(PanelType type) const override;
    // Files the template panel of every kind in the table in Dic_PanelInfo.
    void FillPanelInfo();
    // Stage start: the class-wide counters and flags of the panel kinds start from zero.
    void Init() override;
    bool TakeIceCreamBrust() override;

    void Awake() override;
    void OnDestroy() override;

  private:
    const PanelObj* FindRow(PanelType type) const;

    mutable engine::GameObject* m_infoRoot = nullptr;  // inactive parent of the samples
    mutable std::map<const engine::Prefab*, const Panel*> m_samples;
};
