#pragma once

#include <vector>

#include "match/board/Item.h"
#include "match/board/JellyMonEater.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteAnimation;
struct Sprite;
}  // namespace engine

// A coloured piece that swallows the other pieces of its matches. Full after 11, a tap selects it and
// the next tap on a piece sends it flying there: it blasts that cell and its ring and is made anew
// there, hungry, in a new colour. Bursts never take it and it counts for no goal.
class JellyMon : public Item, public JellyMonEater {
  public:
    using Frames = std::vector<const engine::Sprite*>;

    static constexpr int MaxEatCnt = 11;
    static constexpr float EatFramesPerSecond = 16;
    static constexpr float FlyFramesPerSecond = 20;
    static constexpr float FlyScale = 1.5f;
    static constexpr float FlyScaleSeconds = 0.5f;
    static constexpr float FlySeconds = 1;
    static constexpr float MirrorYaw = 180;

    // Template configuration: eating and flight frames per colour, RED .. ORANGE. Empty lists are
    // taken from the board atlas.
    Frames List_AnimSprite_1, List_AnimSprite_2, List_AnimSprite_3, List_AnimSprite_4, List_AnimSprite_5,
        List_AnimSprite_6;
    Frames List_FlyAnimSprite_1, List_FlyAnimSprite_2, List_FlyAnimSprite_3, List_FlyAnimSprite_4,
        List_FlyAnimSprite_5, List_FlyAnimSprite_6;
    std::vector<Frames> List_FrameInfo;     // eating lists in colour order, filled once
    std::vector<Frames> List_FlyFrameInfo;  // flight lists likewise

    engine::SpriteAnimation* SpriteAnim = nullptr;  // on the sprite child; its object carries the facing
    engine::ParticleSystem* TouchEffect = nullptr;  // tap hint while full
    engine::GameObject* TutorialEffect = nullptr;   // second hint while full
    bool animplay = true;

    // The selected monster, and whether a flight is under way.
    static inline JellyMon* m_BrustJellyMon = nullptr;
    static inline bool JellyMon_Fly = false;
    // The monster in the air and where it came from: the landing and the blast end use these, never
    // the selection.
    static inline JellyMon* m_FlyJellyMon = nullptr;
    static void ResetStatics();

    bool m_IsFull() const { return m_EatCnt >= MaxEatCnt; }
    int EatCount() const { return m_EatCnt + 1; }

    void OnCreate() override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    void Copy(int eatcnt);
    void Brust(Complete complete) override;
    void SetSprite(int index) override;
    void ResetSprite() override;
    void OnTouchUp() override;
    void OnHide() override;

    void FullCheck();
    void SetFullSprite();
    void Animation_play() override;
    void Animation_Fly();
    void Animation_Stop();
    void Update() override;

    // Sends the selected monster to `bd`; nothing for a drag, a flight under way, a cell without a
    // piece, a hole or a jelly monster.
    static void JellyMonDrop(Board* bd);

  private:
    std::vector<Frames> OwnFrames(bool fly) const;
    void PlayFrames(const std::vector<Frames>& table, float fps, bool loop);
    void ShowHints(bool show);
    // Hides the cover and gives the board its swaps back.
    static void Deselect();
    static void Land(Board* bd, Board* from, int attempt);
    static void BlastEnd(Board* bd, ColorType color, int attempt);
    // Class-wide state left by an older stage is forgotten.
    static void SyncAttempt();
    static inline int s_attempt = 0;
};
