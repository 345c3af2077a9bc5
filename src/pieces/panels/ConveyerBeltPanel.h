#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "match/board/Panel.h"
#include "match/gravity/ConveyerBeltLink.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class UIMask;
}  // namespace engine
class Item;

// One cell of a conveyor belt, kept outside the cell's panel stack. Each turn the belt parks every
// piece on it, then every cell takes the piece of its in-side neighbour; the end's piece slides off
// through its out side and a copy of it slides onto the start through its in side.
class ConveyerBeltPanel : public Panel, public ConveyerBeltLink {
  public:
    static constexpr float ConveyerBeltSpeed = 1.2f;  // board units a second: a slide takes 0.6 s
    static constexpr engine::Ease ConveyerBeltEase = engine::Ease::InOutQuad;
    static constexpr const char* kArrowState = "ConveyerBelt1";
    static constexpr const char* kArrowSprite = "panel_ConveyerBelt_Arrow";

    // Template settings; each may be null.
    engine::UIMask* m_Mask = nullptr;              // start and end cells: the square beyond the belt's end
    engine::ParticleSystem* m_Particle = nullptr;  // start and end cells: on the outer edge
    ConveyerBeltInfo m_ConveyerBeltInfo;
    engine::Animator* m_moveAnimator1 = nullptr;     // the arrow of a straight cell
    engine::Animator* m_moveAnimator2 = nullptr;     // the arrow of a corner cell
    engine::Animator* m_moveAnimator = nullptr;      // the one this cell uses
    std::vector<engine::SpriteRenderer*> m_sprites;  // [0] is the main sprite

    // The neighbouring square on a side, from the cell's centre.
    static engine::Vec3 SideOffset(ConveyerBeltDir dir);
    // How far a piece sliding over a side is pushed back.
    static float DepthOffset(ConveyerBeltDir dir);
    static bool IsStraight(const ConveyerBeltInfo& info);
    // Local angles of the sprite and the arrow: the straight sprite runs Left to Right, the corner
    // Left to Bottom; a corner turning the other way is mirrored.
    static engine::Vec3 BeltAngles(const ConveyerBeltInfo& info);

    void OnCreate() override;
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // A belt never takes a hit.
    void Brust(Board* arroundRoot, Complete complete) override;
    void PlayEffect() override;

    const ConveyerBeltInfo& BeltInfo() const override { return m_ConveyerBeltInfo; }
    void ConveyerBeltInItSetting() override;
    void ConveyerBeltMove(std::function<void()> complete) override;
    void ConveyerBeltSettle() override;
    void SetArrow(bool onoff) override;

  private:
    // The piece `cell` parked this turn, handed out once; null when it parked none or gave it away.
    static Item* TakeParked(Board* cell);
    Board* InSideCell() const;
    void StartMove(std::function<void()> complete);
    void EndMove(std::function<void()> complete);
    // Slides `piece` to `to`; `done(current)` runs at the end, current false after a restart.
    void Slide(Item* piece, engine::Vec3 to, std::function<void(bool)> done);
    // Ends a slide onto this cell: exactly on the cell's position, and a match check.
    // A slide onto this cell that snaps the piece there when it ends, then calls `done`.
    void SlideIn(Item* piece, engine::Vec3 to, std::function<void()> done);
    void Snap(Item* piece);
    void PlaceEnds();

    bool m_ParkTaken = false;  // this cell's parked piece has been handed out this turn
};
