#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "match/stage/enums/PanelType.h"

namespace engine {
struct Sprite;
class SpriteRenderer;
}  // namespace engine

class Board;

// Base of every layer of a cell: floors, holes, blocks, cages, covers, creators, markers. The cell
// combines the nine switches of its stack into its rule queries and hands the panel its hits. Kinds
// live in the pieces layer. A pooled object: the creation hook runs once, `Init` every time.
class Panel : public engine::Component {
  public:
    // Answer to a hit, exactly once per hit: whether it counted, and the panel itself. The panel is
    // removed when its Defence is 0 at that moment.
    using Complete = std::function<void(bool taken, Panel* panel)>;

    // Template configuration (per kind; construction defaults where a template sets nothing).
    std::vector<const engine::Sprite*> List_Sprite;  // SetSprite(d) shows entry d - 1
    int CreateScore = 0;
    int DestoryScore = 0;
    bool ItemExist = true;
    bool ItemDrop = true;
    bool ItemMatch = true;
    bool ItemSwitch = true;
    bool ItemBrust = true;
    bool PanelBrust = true;
    bool PanelDestroy = true;
    bool ArountBrust = true;
    bool TogetherMission = true;

    engine::SpriteRenderer* m_SpriteRender = nullptr;  // found by the creation hook; may be null
    Board* m_Board = nullptr;  // the cell it belongs to (a shared panel: the cell that made it)
    PanelType m_PanelType = PanelType::Default_Full;
    int Defence = 1;  // hits left, a colour, a shape code or a sprite number, by kind
    int Value = 0;    // stele anchor index, warp pair number; else 0

    // The overridable operations, in their designed order.
    virtual void OnCreate();  // once, when the instance is first made
    virtual void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo);
    virtual void Brust(Board* arroundRoot, Complete complete);  // the base answers nothing
    virtual void Create();
    virtual void MissionApply();
    virtual void SetSprite(int def);
    virtual void AddAction();
    virtual void PlaySpriteTweenScale(float size);
    virtual void PlayEffect();

    void SetVisible(bool visible);

    void Awake() override;
    // A press while a bought tool is armed and the stage waits for a move hands the cell to the tool.
    void OnPointerDown(const engine::PointerEvent&) override;
};
