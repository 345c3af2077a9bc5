#pragma once

#include <vector>

#include "abilities/effects/BaseRestore.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "match/stage/enums/ColorType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

// A line blast drawn with stretched sprites and small flying shots. The dispenser does not hand it out;
// it is kept as a ready alternative to the trail sweep.
class LineEffect : public BaseRestore {
  public:
    enum class LineType : int32_t { LineX = 0, LineY = 1, CrossLT = 2, CrossRT = 3 };

    std::vector<const engine::Sprite*> m_ListLineSpr;      // per colour, RED first
    std::vector<const engine::Sprite*> m_ListLineShotSpr;  // per colour, RED first
    engine::SpriteRenderer* LineX = nullptr;
    engine::SpriteRenderer* LineY = nullptr;
    engine::SpriteRenderer* LineCL = nullptr;
    engine::SpriteRenderer* LineCR = nullptr;
    engine::SpriteRenderer* LineShot1 = nullptr;
    engine::SpriteRenderer* LineShot2 = nullptr;
    engine::SpriteRenderer* LineShot3 = nullptr;
    engine::SpriteRenderer* LineShot4 = nullptr;
    engine::GameObject* LineBig_Sprite = nullptr;
    float scale_y = 30;
    float scale_time = 1.2f;
    float scale_y_bonus = 7;
    float scale_time_bonus = 0.6f;
    bool bshot = false;
    float shotmove_small = 1.4f;
    float shottime_small = 0.2f;
    float shotmove = 7;
    float shottime = 0.1f;

    void Reset(engine::Vec3 pos);
    void LineXEffect(engine::Vec3 pos, ColorType color);
    void LineYEffect(engine::Vec3 pos, ColorType color);
    void LineCEffect(engine::Vec3 pos, ColorType color, bool bonus);
    void LineShotEffect(ColorType color, LineType line, bool bonus);
    void CombineBrust_Sprite(engine::Vec3 pos, ColorType color, bool cross);
    void LineShotBigEffect(engine::Vec3 pos, ColorType color, LineType line);
    engine::Task ReStore(float time);

  protected:
    void OnIdle() override;

  private:
    // `None` draws a random entry; other values outside the six colours give none.
    static const engine::Sprite* Pick(const std::vector<const engine::Sprite*>& list, ColorType color);
    void Stretch(std::initializer_list<engine::SpriteRenderer*> lines, ColorType color, float scaleY,
                 float time);
    void Straight(engine::SpriteRenderer* line, engine::Vec3 pos, ColorType color, LineType type);
};
