/*
 * Folds the option buttons out and in, toggles music and effects, and opens windows for the
 * shortcuts. The fold state is the single flag isOpen, which decides the direction of the next
 * fold. A sound toggle takes its new value from the game data, then passes it to the sound
 * manager, the stored preference, the marks and back to the game data, so these stay in step.
 * Shortcuts need touch to be enabled and fold the menu in after asking for their window.
 */
#include "ui/menu/MenuManager.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "ui/StageItemManager.h"
#include "ui/windows/WindowManager.h"

namespace {

constexpr int kMusic = 0;
constexpr int kEffects = 1;

// An index past the end or an empty slot is skipped, so a scene may leave marks unassigned.
void Show(const std::vector<engine::GameObject*>& marks, int index, bool shown) {
    if (index < static_cast<int>(marks.size()) && marks[index])
        marks[index]->SetActive(shown);
}

}  // namespace

// The two lists are opposites: for one index, the off mark shows exactly when the on mark is
// hidden.
void MenuManager::Mark(int index, bool on) {
    Show(m_OptionCoverObjs, index, !on);
    Show(m_OptionCoverObjs2, index, on);
}

void MenuManager::optionchk() {
    const SoundManager* sound = SoundManager::Instance();
    // Without a sound manager both switches are drawn as on.
    Mark(kEffects, !sound || sound->isEffect);
    Mark(kMusic, !sound || sound->isBGM);
}

void MenuManager::Fold(bool out) {
    // Folding in runs from the outermost button; each button's time grows with its distance.
    const int count = static_cast<int>(m_OptionObjs.size());
    for (int k = 0; k < count; ++k) {
        // With three buttons, folding out visits 0, 1, 2 and folding in visits 2, 1, 0.
        const int i = out ? k : count - 1 - k;
        engine::GameObject* button = m_OptionObjs[i];
        if (!button)
            continue;
        // A fold still running on this button would fight the new one over its height.
        engine::Tweens::KillTarget(button->transform());
        // Folded out, button 0 rests at 120, button 1 at 240 and button 2 at 360; folded in, they
        // share height 0.
        const float y = out ? kButtonStep * static_cast<float>(i + 1) : 0;
        const float seconds = kSecondsStep * static_cast<float>(i);
        // Button 0 has a duration of 0, so it is placed at once; x and z keep their values.
        if (seconds <= 0) {
            engine::Vec3 at = button->transform().LocalPosition();
            at.y = y;
            button->transform().SetLocalPosition(at);
            continue;
        }
        engine::Tweens::LocalMoveY(button, y, seconds).SetLink(button);
    }
}

void MenuManager::moveToOption() {
    optionchk();
    // isOpen still holds the old state here, so its negation is the direction to fold.
    Fold(!isOpen);
    isOpen = !isOpen;
}

void MenuManager::CloseMenu() {
    // OnEnable calls this on every showing; a menu already folded in starts no moves.
    if (!isOpen)
        return;
    isOpen = false;
    Fold(false);
}

void MenuManager::Shortcut(int windowId) {
    const GameManager* gm = GameManager::Instance();
    if (!gm || !gm->IsTouch)
        return;
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(static_cast<WindowIds>(windowId));
    CloseMenu();
}

void MenuManager::moveToGameCenter() {
    Shortcut(static_cast<int>(WindowIds::game_center_window));
}

void MenuManager::moveToShop() {
    Shortcut(static_cast<int>(WindowIds::shop_window));
}

void MenuManager::OpenOptionPopup() {
    Shortcut(static_cast<int>(WindowIds::option_window));
}

void MenuManager::OnExitClick() {
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::game_quit_window);
}

void MenuManager::StartBtn() {
    const StageItemManager* stages = StageItemManager::Instance();
    GameManager* gm = GameManager::Instance();
    if (!stages || !gm || stages->isLastStage())
        return;
    gm->SetGameState(GAMESTATE::ThreeMatch);
    // TotalnowStage counts from 0 and GameStart takes a number from 1: index 4 starts stage 5.
    gm->GameStart(stages->TotalnowStage + 1);
}

void MenuManager::EffectSoundSetting() {
    GameManager* gm = GameManager::Instance();
    SoundManager* sound = SoundManager::Instance();
    // Without a game manager the press always turns the effects on.
    const bool turnOn = !(gm && gm->m_GameData.Effect_Snd);
    if (sound) {
        sound->isEffect = turnOn;
        if (turnOn)  // after enabling, so the click is heard
            sound->PlayEffect("button_click");
    }
    SecurityPlayerPrefs::SetInt("isEffect", turnOn ? 1 : 0);
    Mark(kEffects, turnOn);
    if (gm)
        gm->m_GameData.Effect_Snd = turnOn;
}

void MenuManager::BGSoundSetting() {
    GameManager* gm = GameManager::Instance();
    SoundManager* sound = SoundManager::Instance();
    const bool turnOn = !(gm && gm->m_GameData.Bg_Snd);
    if (sound) {
        sound->isBGM = turnOn;
        // The click plays in both directions, because it is an effect and not part of the music.
        sound->PlayEffect("button_click");
        if (turnOn)
            sound->PlayBGM("intro_bgm", true, true, 0.5f);
        else
            sound->StopBGM(false);
    }
    SecurityPlayerPrefs::SetInt("isBGM", turnOn ? 1 : 0);
    Mark(kMusic, turnOn);
    if (gm)
        gm->m_GameData.Bg_Snd = turnOn;
}
