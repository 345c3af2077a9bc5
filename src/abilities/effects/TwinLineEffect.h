#pragma once

#include <vector>

#include "abilities/effects/BaseRestore.h"
#include "engine/core/Math.h"
#include "engine/tween/SequenceHandle.h"
#include "match/stage/enums/ColorType.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
struct Sprite;
}  // namespace engine

// The line blast: two glowing heads fly apart from the piece along the blasted line, pulling trails and
// sparks in the piece's colour. Four prepared lines; each line's local y runs along it.
class TwinLineEffect : public BaseRestore {
  public:
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;
    static constexpr int kLeftDiagonal = 2;
    static constexpr int kRightDiagonal = 3;
    static constexpr float kRestoreDelay = 0.5f;  // after the heads arrive

    struct LineObject {
        engine::GameObject* lineObject = nullptr;            // shown only while the line plays; never null
        engine::SpriteRenderer* alpha = nullptr;             // flies towards local +y; never null
        engine::TrailRenderer* alpha_Trail_Color = nullptr;  // may be null: tinted with the piece
        engine::TrailRenderer* alpha_Trail = nullptr;        // may be null: keeps its own colours
        engine::ParticleSystem* alpha_Particle = nullptr;    // may be null: sparks
        engine::SpriteRenderer* beta = nullptr;              // flies towards local -y; never null
        engine::TrailRenderer* beta_Trail_Color = nullptr;
        engine::TrailRenderer* beta_Trail = nullptr;
        engine::ParticleSystem* beta_Particle = nullptr;
    };

    std::vector<const engine::Sprite*> m_ListLineSpr;  // head sprite per colour, RED first
    std::vector<LineObject> lineObjects;               // the four lines, by the indexes above
    float scale_time = 1;                              // seconds the heads fly
    float move_amount = 10;                            // world units from the centre

    void LineXEffect(engine::Vec3 pos, ColorType color);
    void LineYEffect(engine::Vec3 pos, ColorType color);
    // Both diagonals; `bonus` does not change the look.
    void LineCEffect(engine::Vec3 pos, ColorType color, bool bonus);
    void Reset(engine::Vec3 pos);

    LineObject* GetLineObject(int idx);
    static void IniPosition(LineObject* obj);
    void SetSprite(LineObject* target, ColorType color);
    static void SetColor(LineObject* target, engine::Color color);
    static void ActiveTrail(LineObject* target, bool enable);
    void ActiveTrailAll(bool enable);
    static void ActiveLineObject(LineObject* target, bool enable);
    void ActiveLineObjectAll(bool enable);

    void Awake() override;

  protected:
    void OnIdle() override;

  private:
    // Blasts the lines at the given indexes together. A template missing a line skips that line.
    void Blast(engine::Vec3 pos, ColorType color, std::initializer_list<int> lines);
    void Finish(std::vector<int> lines);
    engine::SequenceHandle m_sequence;
};
