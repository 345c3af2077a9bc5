#pragma once

#include <array>

#include "ui/windows/PopupWindow.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The result of a clear: works out the stars, stores the stage record (best score and best stars are
// never lowered), pays the star coins, moves new stars into the wallet and the reserve box and opens
// the next stage; then retry, next stage or back to the map. The star reveal and the ad offers come
// with the window system.
class GameResultWindow : public PopupWindow {
  public:
    static constexpr int kStarCoinEntry = 7;  // buy-price entries 7, 8, 9 pay star slots 0, 1, 2

    // Scene settings.
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_scoreLabel = nullptr;
    engine::UILabel* m_bestScoreLabel = nullptr;
    engine::UILabel* m_coinLabel = nullptr;
    std::array<engine::GameObject*, 3> m_stars{};

    int m_starCnt = 0;
    int m_bestStarCnt = 0;
    int m_nowScore = 0;
    int m_bestScore = 0;
    int m_beforeStarCnt = 0;
    int m_totalRewardGold = 0;

    void restartclick();
    void nextlevelclick();
    void PlayExit();

  protected:
    void OnInit() override;

  private:
    void rewardachive();
    void NextStageSetting();
};
