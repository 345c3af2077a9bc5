#include "scenes/ScreenRoots.h"

#include <functional>
#include <string>

#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "match/mission/MissionManager.h"
#include "ui/UI_Main.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/WorldMapUI.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/GameContinueWindow.h"
#include "ui/windows/GameOverWindow.h"
#include "ui/windows/GameResultWindow.h"
#include "ui/windows/MissionWindow.h"

namespace scenes::screens {

namespace {

// Text ids of the table.
constexpr int kTextReserveCoinBox = 360;
constexpr int kTextStarExchange = 361;
constexpr int kTextTapToStart = 350;
constexpr int kTextStage = 39;
constexpr int kTextGoals = 42;
constexpr int kTextScore = 351;
constexpr int kTextMoves = 352;
constexpr int kTextQuit = 37;
constexpr int kTextContinue = 38;
constexpr int kTextGameOver = 40;
constexpr int kTextGiveUp = 45;
constexpr int kTextRetry = 204;
constexpr int kTextBonusTime = 347;
constexpr int kTextStageClear = 348;
constexpr int kTextBestScore = 353;
constexpr int kTextNextStage = 354;
constexpr int kTextComboFirst = 340;
constexpr int kTextFiveMoves = 370;
constexpr int kScoreTexts = 8;  // floating points shown at once

constexpr int kGoalWidgets = MissionManager::MaxMissionCount;

// Tall enough for the tallest phone screens (the UI camera grows with them, the width does not).
constexpr engine::Vec2 kBackgroundSize{720, 1700};
const engine::Color kInk = engine::Color::FromHex(0x3B1F5E);
const engine::Color kCaption = engine::Color::FromHex(0xFFE08A);  // captions on the dark bars

engine::GameObject* Background(engine::Scene& scene, engine::GameObject* root) {
    engine::GameObject* bg = uikit::MakeUiObject(scene, "Background", root);
    uikit::AddSprite(bg, "title_bg", kBackgroundSize, -10);
    return bg;
}

// A hidden banner in the middle of the board with a text id.
engine::UILabel* Banner(engine::Scene& scene, engine::GameObject* root, const char* name, int textId,
                        engine::Vec3 at) {
    engine::GameObject* obj = uikit::MakeUiObject(scene, name, root, at);
    engine::UILabel* label = uikit::AddTextLabel(obj, textId, 64, {640, 90}, 20, kCaption);
    obj->SetActive(false);
    return label;
}

// The score gauge with its star marks, the banners, the move gain and the floating points.
void BuildThreeMatchBanners(engine::Scene& scene, engine::GameObject* root, UI_ThreeMatch& game) {
    engine::GameObject* gauge = uikit::MakeUiObject(scene, "ScoreGauge", root, {0, -445, 0});
    uikit::AddSprite(gauge, "loading_bar_bg", {game.m_gaugeWidth + 20, 26}, 1,
                     engine::UISprite::Type::Sliced);
    game.m_scoreGauge = uikit::AddSprite(uikit::MakeUiObject(scene, "Fill", gauge), "loading_bar_fill",
                                         {game.m_gaugeWidth, 16}, 2, engine::UISprite::Type::Filled);
    game.m_scoreGauge->fillDirection = engine::UISprite::FillDirection::Horizontal;
    game.m_scoreGauge->fillAmount = 0;
    for (size_t i = 0; i < game.m_starMarks.size(); ++i) {
        game.m_starMarks[i] = uikit::MakeUiObject(scene, "Star" + std::to_string(i), gauge);
        uikit::AddSprite(game.m_starMarks[i], "loading_bar_fill", {18, 30}, 3);
        game.m_starMarks[i]->SetActive(false);
    }
    game.m_comboBanner = Banner(scene, root, "ComboBanner", kTextComboFirst, {0, 120, 0});
    game.m_bonusBanner = Banner(scene, root, "BonusBanner", kTextBonusTime, {0, 0, 0});
    game.m_moveWarning = Banner(scene, root, "MoveWarning", kTextFiveMoves, {0, -120, 0});
    game.m_stageClear = &Banner(scene, root, "StageClear", kTextStageClear, {0, 60, 0})->gameObject();
    engine::GameObject* gain = uikit::MakeUiObject(scene, "MoveGain", root, {-270, 400, 0});
    game.m_moveGain = uikit::AddLabel(gain, 40, {140, 50}, 21, kCaption);
    gain->SetActive(false);
    for (int i = 0; i < kScoreTexts; ++i) {
        engine::GameObject* text = uikit::MakeUiObject(scene, "ScoreText" + std::to_string(i), root);
        game.m_scoreTexts.push_back(uikit::AddLabel(text, 30, {160, 40}, 22, engine::Color::White()));
        text->SetActive(false);
    }
}

// A window frame that hides until the stage opens it.
engine::GameObject* WindowRoot(engine::Scene& scene, engine::GameObject* parent, const char* name,
                               engine::Vec2 frame) {
    engine::GameObject* root = uikit::MakeUiObject(scene, name, parent);
    uikit::AddSprite(uikit::MakeUiObject(scene, "Frame", root), "loading_bar_bg", frame, 50,
                     engine::UISprite::Type::Sliced);
    return root;
}

engine::UILabel* WindowLabel(engine::Scene& scene, engine::GameObject* root, const char* name,
                             engine::Vec3 at, int fontSize) {
    return uikit::AddLabel(uikit::MakeUiObject(scene, name, root, at), fontSize, {480, fontSize + 14.0f}, 52,
                           engine::Color::White());
}

// A button with a text id that runs `click`.
void WindowButton(engine::Scene& scene, engine::GameObject* root, const char* name, engine::Vec3 at,
                  int textId, std::function<void()> click) {
    engine::GameObject* obj = uikit::MakeUiObject(scene, name, root, at);
    uikit::AddSprite(obj, "loading_bar_fill", {200, 70}, 51, engine::UISprite::Type::Sliced);
    uikit::AddTextLabel(uikit::MakeUiObject(scene, "Text", obj), textId, 30, {190, 50}, 53, kInk);
    obj->AddComponent<engine::BoxCollider>()->size = {200, 70};
    obj->AddComponent<engine::UIButton>()->onClick.push_back(std::move(click));
}

}  // namespace

UI_Main* BuildTitle(engine::Scene& scene, engine::GameObject* uiRoot) {
    engine::GameObject* root = uikit::MakeUiObject(scene, "UI_Main", uiRoot);
    auto* title = root->AddComponent<UI_Main>();
    Background(scene, root);
    uikit::AddSprite(uikit::MakeUiObject(scene, "TitleLogo", root, {0, 200, 0}), "title_logo", {640, 338}, 0);

    engine::GameObject* barBg = uikit::MakeUiObject(scene, "LoadingBarBg", root, {0, -400, 0});
    uikit::AddSprite(barBg, "loading_bar_bg", {520, 44}, 1, engine::UISprite::Type::Sliced);
    engine::GameObject* bar = uikit::MakeUiObject(scene, "LoadingBar", barBg);
    engine::UISprite* fill =
        uikit::AddSprite(bar, "loading_bar_fill", {500, 26}, 2, engine::UISprite::Type::Filled);
    fill->fillDirection = engine::UISprite::FillDirection::Horizontal;
    fill->fillAmount = 0;

    engine::GameObject* text = uikit::MakeUiObject(scene, "ProgressText", root, {0, -340, 0});
    uikit::AddTextLabel(text, kTextTapToStart, 40, {520, 60}, 3, kInk);
    text->SetActive(false);

    title->m_loadingBar = fill;
    title->m_loadingBarBg = barBg;
    title->m_progressText = text;
    title->m_progressMax = 6;  // the bar fills over the six advances of a normal start
    barBg->SetActive(false);   // shown when loading starts
    return title;
}

WorldMapUI* BuildWorldMap(engine::Scene& scene, engine::GameObject* uiRoot) {
    engine::GameObject* root = uikit::MakeUiObject(scene, "UI_WorldMap", uiRoot);
    auto* map = root->AddComponent<WorldMapUI>();
    Background(scene, root);

    struct Counter {
        const char* name;
        float x;
        int caption;  // text id; 0: none
        engine::UILabel** label;
        engine::GameObject** pulse;
    };
    const Counter counters[] = {
        {"Coins", -210, 0, &map->m_coinLabel, nullptr},
        {"Stars", 0, kTextStarExchange, &map->m_starLabel, &map->m_exchangeReadyAnim},
        {"Reserve", 210, kTextReserveCoinBox, &map->m_reserveLabel, &map->m_reserveFullAnim},
    };
    for (const Counter& c : counters) {
        engine::GameObject* box = uikit::MakeUiObject(scene, c.name, root, {c.x, 480, 0});
        uikit::AddSprite(box, "loading_bar_bg", {200, 64}, 0, engine::UISprite::Type::Sliced);
        *c.label = uikit::AddLabel(uikit::MakeUiObject(scene, "Value", box), 30, {190, 50}, 2,
                                   engine::Color::White());
        if (c.caption)
            uikit::AddTextLabel(uikit::MakeUiObject(scene, "Caption", box, {0, 50, 0}), c.caption, 22,
                                {200, 32}, 2, kInk);
        if (c.pulse) {
            *c.pulse = uikit::MakeUiObject(scene, "Pulse", box, {0, -40, 0});
            uikit::AddSprite(*c.pulse, "loading_bar_fill", {160, 10}, 1);
            (*c.pulse)->SetActive(false);
        }
    }
    return map;
}

UI_ThreeMatch* BuildThreeMatch(engine::Scene& scene, engine::GameObject* uiRoot) {
    engine::GameObject* root = uikit::MakeUiObject(scene, "UI_ThreeMatch", uiRoot);
    auto* game = root->AddComponent<UI_ThreeMatch>();
    game->m_topPoint = uikit::MakeUiObject(scene, "TopPoint", root, {0, 430, 0});
    game->m_bottomPoint = uikit::MakeUiObject(scene, "BottomPoint", root, {0, -430, 0});

    engine::GameObject* top = uikit::MakeUiObject(scene, "TopBar", root, {0, 500, 0});
    uikit::AddSprite(top, "loading_bar_bg", {700, 120}, 0, engine::UISprite::Type::Sliced);
    engine::GameObject* moves = uikit::MakeUiObject(scene, "Moves", top, {-270, 0, 0});
    uikit::AddTextLabel(uikit::MakeUiObject(scene, "Caption", moves, {0, 32, 0}), kTextMoves, 22, {140, 30},
                        2, kCaption);
    game->m_moveLabel = uikit::AddLabel(uikit::MakeUiObject(scene, "Value", moves, {0, -12, 0}), 48,
                                        {140, 60}, 2, engine::Color::White());
    for (int i = 0; i < kGoalWidgets; ++i) {
        GoalWidget goal;
        goal.root = uikit::MakeUiObject(scene, "Goal" + std::to_string(i), top,
                                        {-120 + static_cast<float>(i) * 110, 8, 0});
        goal.icon = uikit::AddSprite(uikit::MakeUiObject(scene, "Icon", goal.root), "", {76, 76}, 2);
        goal.count = uikit::AddLabel(uikit::MakeUiObject(scene, "Count", goal.root, {0, -44, 0}), 28,
                                     {100, 34}, 3, engine::Color::White());
        goal.root->SetActive(false);
        game->m_goalWidgets.push_back(goal);
    }

    engine::GameObject* bottom = uikit::MakeUiObject(scene, "BottomBar", root, {0, -500, 0});
    uikit::AddSprite(bottom, "loading_bar_bg", {460, 90}, 0, engine::UISprite::Type::Sliced);
    engine::GameObject* stage = uikit::MakeUiObject(scene, "Stage", bottom, {-120, 0, 0});
    uikit::AddTextLabel(uikit::MakeUiObject(scene, "Caption", stage, {0, 20, 0}), kTextStage, 22, {180, 30},
                        2, kCaption);
    game->m_stageLabel = uikit::AddLabel(uikit::MakeUiObject(scene, "Value", stage, {0, -14, 0}), 34,
                                         {180, 44}, 2, engine::Color::White());
    engine::GameObject* score = uikit::MakeUiObject(scene, "Score", bottom, {100, 0, 0});
    uikit::AddTextLabel(uikit::MakeUiObject(scene, "Caption", score, {0, 20, 0}), kTextScore, 22, {220, 30},
                        2, kCaption);
    game->m_scoreLabel = uikit::AddLabel(uikit::MakeUiObject(scene, "Value", score, {0, -14, 0}), 34,
                                         {220, 44}, 2, engine::Color::White());
    BuildThreeMatchBanners(scene, root, *game);
    return game;
}

MissionWindow* BuildMissionWindow(engine::Scene& scene, engine::GameObject* parent) {
    engine::GameObject* root = uikit::MakeUiObject(scene, "mission_window", parent);
    auto* window = root->AddComponent<MissionWindow>();
    root->AddComponent<engine::BoxCollider>()->size = {kBackgroundSize.x,
                                                       kBackgroundSize.y};  // a tap closes it
    uikit::AddSprite(uikit::MakeUiObject(scene, "Frame", root), "loading_bar_bg", {560, 380}, 50,
                     engine::UISprite::Type::Sliced);
    window->m_stageLabel = uikit::AddLabel(uikit::MakeUiObject(scene, "Stage", root, {60, 120, 0}), 48,
                                           {200, 60}, 52, engine::Color::White());
    uikit::AddTextLabel(uikit::MakeUiObject(scene, "Caption", root, {-70, 120, 0}), kTextStage, 44, {220, 60},
                        52, engine::Color::White());
    uikit::AddTextLabel(uikit::MakeUiObject(scene, "Goals", root, {0, 40, 0}), kTextGoals, 30, {480, 44}, 52,
                        kCaption);
    for (int i = 0; i < kGoalWidgets; ++i) {
        GoalWidget goal;
        goal.root = uikit::MakeUiObject(scene, "Goal" + std::to_string(i), root,
                                        {-180 + static_cast<float>(i) * 120, -50, 0});
        goal.icon = uikit::AddSprite(uikit::MakeUiObject(scene, "Icon", goal.root), "", {96, 96}, 52);
        goal.count = uikit::AddLabel(uikit::MakeUiObject(scene, "Count", goal.root, {0, -70, 0}), 34,
                                     {110, 40}, 53, engine::Color::White());
        window->m_goalIcons.push_back(goal);
    }
    root->SetActive(false);
    return window;
}

}  // namespace scenes::screens

namespace scenes::screens {

GameResultWindow* BuildResultWindow(engine::Scene& scene, engine::GameObject* parent) {
    engine::GameObject* root = WindowRoot(scene, parent, "game_result_window", {560, 520});
    auto* window = root->AddComponent<GameResultWindow>();
    window->m_title = WindowLabel(scene, root, "Title", {0, 200, 0}, 44);
    uikit::AddTextLabel(uikit::MakeUiObject(scene, "Clear", root, {0, 140, 0}), kTextStageClear, 36,
                        {480, 50}, 52, kCaption);
    for (size_t i = 0; i < window->m_stars.size(); ++i) {
        window->m_stars[i] = uikit::MakeUiObject(scene, "Star" + std::to_string(i), root,
                                                 {-110 + static_cast<float>(i) * 110, 60, 0});
        uikit::AddSprite(window->m_stars[i], "loading_bar_fill", {80, 80}, 52);
    }
    window->m_scoreLabel = WindowLabel(scene, root, "Score", {0, -10, 0}, 40);
    uikit::AddTextLabel(uikit::MakeUiObject(scene, "BestCaption", root, {-100, -60, 0}), kTextBestScore, 24,
                        {200, 34}, 52, kCaption);
    window->m_bestScoreLabel = WindowLabel(scene, root, "BestScore", {100, -60, 0}, 28);
    window->m_coinLabel = WindowLabel(scene, root, "Coins", {0, -110, 0}, 30);
    WindowButton(scene, root, "Retry", {-180, -200, 0}, kTextRetry, [window] { window->restartclick(); });
    WindowButton(scene, root, "Next", {0, -200, 0}, kTextNextStage, [window] { window->nextlevelclick(); });
    WindowButton(scene, root, "Exit", {180, -200, 0}, kTextQuit, [window] { window->PlayExit(); });
    root->SetActive(false);
    return window;
}

GameContinueWindow* BuildContinueWindow(engine::Scene& scene, engine::GameObject* parent) {
    engine::GameObject* root = WindowRoot(scene, parent, "game_continue_window", {560, 460});
    auto* window = root->AddComponent<GameContinueWindow>();
    window->m_title = WindowLabel(scene, root, "Title", {0, 170, 0}, 44);
    window->m_infoTxt = WindowLabel(scene, root, "Info", {0, 80, 0}, 26);
    window->m_continueGoldLabel = WindowLabel(scene, root, "Price", {0, 0, 0}, 36);
    window->m_nowgold = WindowLabel(scene, root, "Coins", {0, -60, 0}, 26);
    WindowButton(scene, root, "Continue", {-120, -160, 0}, kTextContinue,
                 [window] { window->Click_Continue(); });
    WindowButton(scene, root, "GiveUp", {120, -160, 0}, kTextGiveUp, [window] { window->Click_EndGame(); });
    root->SetActive(false);
    return window;
}

GameOverWindow* BuildGameOverWindow(engine::Scene& scene, engine::GameObject* parent) {
    engine::GameObject* root = WindowRoot(scene, parent, "game_over_window", {560, 400});
    auto* window = root->AddComponent<GameOverWindow>();
    window->m_title = WindowLabel(scene, root, "Title", {0, 140, 0}, 44);
    uikit::AddTextLabel(uikit::MakeUiObject(scene, "Info", root, {0, 40, 0}), kTextGameOver, 28, {480, 80},
                        52, engine::Color::White());
    WindowButton(scene, root, "Replay", {-120, -120, 0}, kTextRetry, [window] { window->ReplayClick(); });
    WindowButton(scene, root, "Exit", {120, -120, 0}, kTextQuit, [window] { window->GameOverExit(); });
    root->SetActive(false);
    return window;
}

}  // namespace scenes::screens
