/*
 * Runs the pause popup: resume, replay, quit and the two sound switches. Replay and quit do not
 * touch the match in the click itself; they store that work in CloseCall and start the close
 * through CloseBehindInterstitial. A switch updates three places together, the SoundManager flag,
 * the stored setting and the GameData record, and then shows the matching face.
 */
#include "ui/windows/PauseWindow.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "match/MatchManager.h"
#include "ui/windows/WindowAds.h"
#include "ui/windows/WindowManager.h"

namespace {

constexpr int kTextTitle = 54;
constexpr int kTextResume = 55;
constexpr int kTextReplay = 204;
constexpr int kTextQuit = 37;
constexpr const char* kPlayTunes[] = {"play_bgm1", "play_bgm2"};

bool InStage() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->GetGameState() == GAMESTATE::ThreeMatch;
}

// Points into the GameManager's own data, so writes through it change the live record. Null when
// there is no GameManager, which both switches check for.
GameData* Record() {
    GameManager* gm = GameManager::Instance();
    return gm ? &gm->m_GameData : nullptr;
}

// Shows the on face or the off face of a switch.
void Face(engine::GameObject* on, engine::GameObject* off, bool isOn) {
    WindowManager::SetActive(on, isOn);
    WindowManager::SetActive(off, !isOn);
}

}  // namespace

void PauseWindow::OnInit() {
    const std::pair<engine::UILabel*, int> labels[] = {
        {m_title, kTextTitle}, {m_resume, kTextResume}, {m_replay, kTextReplay}, {m_quit, kTextQuit}};
    for (const auto& [label, id] : labels)
        if (label)
            label->text = Text(id);
    optionchk();
}

// Reads the stored settings, not the record. With nothing stored the default of 1 shows both
// switches as on, and any value other than 1 shows off.
void PauseWindow::optionchk() {
    Face(m_effectOn, m_effectOff, SecurityPlayerPrefs::GetInt("isEffect", 1) == 1);
    Face(m_bgSoundOn, m_bgSoundOff, SecurityPlayerPrefs::GetInt("isBGM", 1) == 1);
}

void PauseWindow::OnEnable() {
    PopupWindow::OnEnable();
    WindowAds::Banner(true, false);
    WindowAds::Banner(false, true);
}

void PauseWindow::OnDisable() {
    PopupWindow::OnDisable();
    // The first call depends on the game state at the moment of hiding: if the stage has already
    // been left, only the second one is made.
    if (InStage())
        WindowAds::Banner(true, true);
    WindowAds::Banner(false, false);
}

void PauseWindow::resumeClick() {
    Close();
}

void PauseWindow::Replay() {
    // A tap during the close or under an ad is dropped, so it cannot replace a CloseCall that is
    // already set.
    if (!IsAccepting() || WindowAds::IsShowAd())
        return;
    PlaySound("play_click");
    // Captures nothing and looks the managers up when it runs, so it does not depend on this
    // window still existing.
    CloseCall = [] {
        MatchManager* match = MatchManager::Instance();
        if (!match)
            return;
        // Decided before StartGame, while m_CSD still belongs to the attempt being abandoned. With
        // more than kFailCountMoves moves left, the replay is not counted as a fail.
        if (match->m_CSD && match->m_CSD->limit_Move <= kFailCountMoves)
            match->StageFailCount(true);
        match->Analytics_GameEnd(false);
        // Comes before StartGame so that it cannot close a window opened for the new attempt.
        if (WindowManager* windows = WindowManager::Instance())
            windows->CloseAll();
        match->StartGame(match->m_StageIndex);
    };
    CloseBehindInterstitial(WindowAds::IsInterstitial());
}

void PauseWindow::QuitClick() {
    if (!IsAccepting() || WindowAds::IsShowAd())
        return;
    CloseCall = [] {
        MatchManager* match = MatchManager::Instance();
        if (!match)
            return;
        match->Analytics_GameEnd(false);
        // The state is tested when the callback runs, not at the tap. The end is reported to
        // analytics either way, but EndGame needs the stage to be still running.
        if (InStage())
            match->EndGame();
    };
    CloseBehindInterstitial(WindowAds::IsInterstitial());
}

void PauseWindow::EffectSoundSetting() {
    GameData* record = Record();
    SoundManager* sound = SoundManager::Instance();
    // The new value is the opposite of the record's. Without a record the switch counts as off, so
    // the tap turns it on.
    const bool turnOn = !(record && record->Effect_Snd);
    if (sound)
        sound->isEffect = turnOn;
    // Comes after the flag is set, so the click is requested under the new setting; turning
    // effects off requests none.
    if (turnOn)
        PlaySound("button_click");
    SecurityPlayerPrefs::SetInt("isEffect", turnOn ? 1 : 0);
    Face(m_effectOn, m_effectOff, turnOn);
    if (record)
        record->Effect_Snd = turnOn;
}

void PauseWindow::BGSoundSetting() {
    GameData* record = Record();
    SoundManager* sound = SoundManager::Instance();
    const bool turnOn = !(record && record->Bg_Snd);
    if (sound) {
        sound->isBGM = turnOn;
        sound->PlayEffect("button_click");
        // The index must stay 0 or 1, the two entries of kPlayTunes; another tune needs the range
        // widened as well.
        if (turnOn)
            sound->PlayBGM(kPlayTunes[engine::Engine::Current().CosmeticRandom().Range(0, 2)], true, true,
                           0.5f);
        else
            sound->StopBGM(false, 0.5f);
    }
    // Done outside the sound check, so the choice is kept and shown even without a SoundManager.
    // The 1 or 0 is what optionchk compares against.
    SecurityPlayerPrefs::SetInt("isBGM", turnOn ? 1 : 0);
    Face(m_bgSoundOn, m_bgSoundOff, turnOn);
    if (record)
        record->Bg_Snd = turnOn;
}
