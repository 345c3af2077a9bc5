/*
 * Advances a loading bar and then leaves the title through one guarded exit. ProgressLoading
 * empties and shows the bar, ProgressState adds a step, and ProgressLoadingEnd hides it, starts
 * the music and goes on to ChanageState. The play button reaches that same function after its
 * press animation, so both routes can arrive; m_left lets only the first one change the game
 * state.
 */
#include "ui/UI_Main.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UISprite.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "ui/StageItemManager.h"

void UI_Main::Awake() {
    s_instance = this;
    FitBottomGroup();
}

void UI_Main::OnDestroy() {
    if (s_instance == this)
        s_instance = nullptr;
}

void UI_Main::FitBottomGroup() {
    const engine::Engine& eng = engine::Engine::Current();
    if (!Bottom_Anchor || eng.ScreenWidth() <= 0)
        return;
    const float ratio = static_cast<float>(eng.ScreenHeight()) / static_cast<float>(eng.ScreenWidth());
    // A 1080 x 1920 screen gives 1.78 and keeps the scene's layout; 1536 x 2048 gives 1.33 and
    // gets the smaller, lifted group.
    if (ratio >= kWideRatio)
        return;
    Bottom_Anchor->transform().SetLocalScale({kWideScale, kWideScale, kWideScale});
    engine::Rect target;
    const float height = Bottom_Anchor->TargetRect(target) ? target.height : 0;
    // The lift adds to the scene's own offset, so running this twice would raise the group twice.
    Bottom_Anchor->sideOffset.y += height * kWideLift;
    Bottom_Anchor->Apply();
}

void UI_Main::ShowBar(bool show) {
    if (Progress_bar)
        Progress_bar->gameObject().SetActive(show);
    if (Progress_barbg)
        Progress_barbg->SetActive(show);
}

void UI_Main::ProgressLoading() {
    if (Progress_bar)
        Progress_bar->fillAmount = 0;
    ShowBar(true);
    if (Porcess_txt)
        Porcess_txt->SetActive(false);
}

void UI_Main::ProgressState() {
    ++m_Process;
    // A maximum of 0 or less has no steps to show: the bar reads full.
    const float fill =
        m_MaxProcess > 0 ? static_cast<float>(m_Process) / static_cast<float>(m_MaxProcess) : 1;
    if (Progress_bar)
        Progress_bar->fillAmount = std::min(fill, 1.0f);
    if (m_Process >= kProgressTextFrom)
        ProgresstxtDisplay();
}

void UI_Main::ProgresstxtDisplay() {
    if (Porcess_txt)
        Porcess_txt->SetActive(true);
}

void UI_Main::ProgressLoadingEnd() {
    if (Porcess_txt)
        Porcess_txt->SetActive(false);
    ShowBar(false);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM("intro_bgm", true, true, 0.5f);
    ChanageState();
}

void UI_Main::ChanageState() {
    // Leaving twice (a press on play as loading ends) would start the stage twice.
    if (m_left)
        return;
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("play_click");
    StageItemManager* map = StageItemManager::Instance();
    // Init rebuilds the progress before TotalnowStage is read below. That count is 0-based: with 4
    // stages cleared, stage 5 starts.
    if (map)
        map->Init(false);
    GameManager* gm = GameManager::Instance();
    if (!gm)
        return;
    // Set only once a GameManager is found, so a call that could not change the state does not
    // block a later one.
    m_left = true;
    if (gm->m_GameData.GamePlayFirst) {
        gm->SetGameState(GAMESTATE::ThreeMatch);
        gm->GameStart(map ? map->TotalnowStage + 1 : 1);
    } else {
        gm->SetGameState(GAMESTATE::WorldMap);
    }
}

void UI_Main::PlayClick() {
    // Two loops of half the press time, down and back, end just as PlayAfterPress leaves.
    if (titelbtn)
        engine::Tweens::Scale(titelbtn, 0.9f, kPlayClickSeconds * 0.5f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetLink(titelbtn);
    StartTask(PlayAfterPress());
}

engine::Task UI_Main::PlayAfterPress() {
    co_await engine::Seconds{kPlayClickSeconds};
    ChanageState();
}

void UI_Main::ButtonClick(const engine::GameObject& obj) {
    GameManager* gm = GameManager::Instance();
    if (!gm)
        return;
    if (obj.Name() == "Button 1")
        gm->SetGameState(GAMESTATE::WorldMap);
    else if (obj.Name() == "Button 2")
        gm->SetGameState(GAMESTATE::ThreeMatch);
}
