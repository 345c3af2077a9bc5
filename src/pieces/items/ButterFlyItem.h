#pragma once

#include <vector>

#include "pieces/items/SpecialItem.h"

namespace engine {
class ParticleSystem;
class SpriteAnimation;
struct Sprite;
}  // namespace engine

// The butterfly of a square: bursting, it sends a butterfly of its colour to the cell that helps the
// goals most; swapped with another butterfly it sends three, with a line, a cross or a bomb one that
// carries it. A copy of the piece is what flies.
class ButterFlyItem : public SpecialItem {
  public:
    using Frames = std::vector<const engine::Sprite*>;

    // Template configuration: resting and flying frames per colour, RED .. ORANGE.
    Frames List_IdleAnimSprite_1, List_IdleAnimSprite_2, List_IdleAnimSprite_3, List_IdleAnimSprite_4,
        List_IdleAnimSprite_5, List_IdleAnimSprite_6;
    Frames List_FlyAnimSprite_1, List_FlyAnimSprite_2, List_FlyAnimSprite_3, List_FlyAnimSprite_4,
        List_FlyAnimSprite_5, List_FlyAnimSprite_6;
    // The frames of every butterfly, index colour - 1; filled from the first butterfly made.
    static inline std::vector<Frames> List_IdleFrameInfo;
    static inline std::vector<Frames> List_FlyFrameInfo;
    static constexpr float FlyFramesPerSecond = 20;

    engine::SpriteAnimation* SpriteAnim = nullptr;  // plays the frames on the sprite child
    engine::ParticleSystem* Effect = nullptr;       // the trail while flying; may be null

    // Forgets the shared frames (tests, a reloaded atlas).
    static void ResetStatics();

    void OnCreate() override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, Complete complete) override;
    void SetSprite(int index) override;
    void ResetSprite() override;

    void Animation_Stop();
    // The looping flying frames of the piece's colour and the trail; nothing for a colourless piece.
    void Animation_Fly();

  private:
    // The frames of this template, from the board atlas when the template names none.
    std::vector<Frames> OwnFrames(bool fly) const;
    const Frames* FramesOf(const std::vector<Frames>& table) const;
};
