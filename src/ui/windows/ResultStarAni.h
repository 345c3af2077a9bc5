#pragma once

#include "engine/scene/Component.h"

class GameResultWindow;

// On a result star: its appearance animation's events call back into the result window.
// "NextSartAni" reveals the next star, "GoldPlusAni" counts the coins up, "starEffect" plays the
// star's burst. The animation (engine::Animation on the same object) is looked up on wake.
class ResultStarAni : public engine::Component {
  public:
    GameResultWindow* m_gameresultpop = nullptr;

    void Awake() override;
    void NextSartAni();
    void GoldPlusAni();
    void starEffect();
};
