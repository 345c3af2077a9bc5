/*
 * Builds pop-up windows on demand, keeps them by id and orders the open ones for drawing and for
 * the back key. Opening runs from OpenWindow through Restack to BackgroundSetting, and closing
 * takes the window off the stack before the dimmer is placed again. m_windowList remembers windows
 * that are hidden too, while m_backWindowList holds the back-key windows in opening order, the top
 * one last. Both hold Refs, so a window destroyed elsewhere is noticed and not used. Back key and
 * return from the background share the rule that the pause window waits for a settled board, save
 * for a cleared stage under the back key.
 */
#include "ui/windows/WindowManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "match/MatchManager.h"
#include "ui/windows/GameContinueWindow.h"
#include "ui/windows/GameResultWindow.h"
#include "ui/windows/MissionWindow.h"
#include "ui/windows/WindowAds.h"
#include "ui/windows/WindowTemplates.h"

namespace {

void PlayPopup() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("popup");
}

// A Ref can still yield a window whose destruction has begun, so the window and its object are
// both asked.
bool Alive(const BaseWindow* window) {
    return window && !window->IsDestroying() && !window->gameObject().IsDestroying();
}

// Without a GameManager the result is empty and equals no screen, so the comparisons made by the
// callers simply fail.
std::optional<GAMESTATE> CurrentScreen() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->GetGameState() : std::nullopt;
}

// The board waits for the player's move: no cascade and no swap under way.
bool BoardWaits(const MatchManager& match) {
    return match.m_StepType == StepType::Wait && !match.isSwitching;
}

}  // namespace

void WindowManager::Awake() {
    SceneInstance::Awake();
    MatchWindows::Register();
}

void WindowManager::OnDestroy() {
    // Undone in the reverse order of Awake: the match engine's registration goes before the scene
    // instance does.
    MatchWindows::Unregister();
    SceneInstance::OnDestroy();
}

engine::GameObject* WindowManager::Load(const std::string& path) {
    const engine::Prefab* prefab = WindowTemplates::Find(path);
    if (!prefab)
        return nullptr;
    engine::GameObject* obj = scene().Instantiate(*prefab, m_windowRoot);
    obj->SetName(prefab->name);
    // The copy takes the root's layer with all its children, so it is drawn and pressed with the
    // rest of the windows.
    if (m_windowRoot)
        obj->SetLayerRecursively(m_windowRoot->Layer());
    obj->transform().SetLocalScale(engine::Vec3::One());
    return obj;
}

BaseWindow* WindowManager::GetWindow(WindowIds id) const {
    auto it = m_windowList.find(id);
    BaseWindow* window = it == m_windowList.end() ? nullptr : it->second.Get();
    // A window that is going away counts as absent, which makes OpenWindow build a new one and
    // overwrite the old entry.
    return Alive(window) ? window : nullptr;
}

BaseWindow* WindowManager::OpenWindow(WindowIds id) {
    BaseWindow* window = GetWindow(id);
    if (!window) {
        engine::GameObject* obj = Load(WindowTemplatePath(id));
        if (!obj)
            return nullptr;
        window = obj->GetComponent<BaseWindow>();
        if (!window) {
            // A template without a BaseWindow is of no use here, so the copy is destroyed before
            // it enters the list.
            scene().Destroy(obj);
            return nullptr;
        }
        m_windowList[id] = window;
    }
    SetActive(&window->gameObject(), true);
    if (!WindowAds::IsShowAd())
        PlayPopup();
    // Restacking comes before BackgroundSetting, which reads the top of the stack and the depth
    // given here. Windows that are no BackBaseWindow skip the stack and leave the dimmer where it
    // is.
    if (auto* back = dynamic_cast<BackBaseWindow*>(window))
        Restack(*back);
    window->OnInit();
    BackgroundSetting();
    return window;
}

void WindowManager::Restack(BackBaseWindow& window) {
    // Taken out first, so a window opened again does not count its own old depth and is not listed
    // twice. With windows at 10 and 20, reopening the first finds 20 as the highest, gets 30 and
    // is shifted by 20.
    RemoveFromStack(&window);
    int depth = kDepthStep;
    for (const engine::Ref<BackBaseWindow>& ref : m_backWindowList)
        if (const BackBaseWindow* other = ref.Get())
            depth = std::max(depth, other->Depth() + kDepthStep);
    engine::UIPanel::ShiftDepth(window.gameObject(), depth - window.Depth());
    window.SetDepth(depth);
    m_backWindowList.emplace_back(&window);
}

void WindowManager::RemoveFromStack(const BaseWindow* window) {
    // Dead entries go in the same pass, so afterwards the stack holds only windows that still
    // exist.
    std::erase_if(m_backWindowList, [window](const engine::Ref<BackBaseWindow>& ref) {
        return ref.Get() == window || !ref.Get();
    });
}

void WindowManager::BackgroundSetting() {
    engine::UIPanel* dimmer = m_background ? m_background->GetComponent<engine::UIPanel>() : nullptr;
    // With no back-key window left the dimmer is hidden and its sorting reset, so nothing of the
    // last window's order remains.
    if (m_backWindowList.empty()) {
        SetActive(m_background, false);
        if (dimmer) {
            dimmer->depth = kDepthStep;
            dimmer->useExplicitSorting = false;
            dimmer->sortingOrder = 0;
        }
        return;
    }
    SetActive(m_background, true);
    BackBaseWindow* top = m_backWindowList.back().Get();
    if (!Alive(top))
        return;
    engine::UIPanel* panel = top->gameObject().GetComponent<engine::UIPanel>();
    if (panel && dimmer) {
        // The sorting settings are copied along with the depth so that both panels are ordered by
        // the same measure. A top window at depth 30 puts the dimmer at 29, above the next window
        // at 20.
        dimmer->useExplicitSorting = panel->useExplicitSorting;
        dimmer->sortingOrder = panel->sortingOrder;
        dimmer->depth = panel->depth - 1;
    }
}

void WindowManager::Close(BaseWindow* win) {
    if (!Alive(win))
        return;
    SetActive(&win->gameObject(), false);
    PlayPopup();
    if (dynamic_cast<BackBaseWindow*>(win))
        RemoveFromStack(win);
    BackgroundSetting();
}

// Closes without sound and places the dimmer once at the end. RemoveFromStack changes only the
// back-key stack, so the loop over m_windowList stays valid.
void WindowManager::CloseAll() {
    for (auto& [id, ref] : m_windowList) {
        BaseWindow* window = ref.Get();
        if (!Alive(window) || !window->gameObject().ActiveSelf())
            continue;
        // A close already under way is called off before the window is hidden.
        window->AbortClose();
        window->gameObject().SetActive(false);
        if (dynamic_cast<BackBaseWindow*>(window))
            RemoveFromStack(window);
    }
    BackgroundSetting();
}

bool WindowManager::IsActive(WindowIds id) const {
    const BaseWindow* window = GetWindow(id);
    return window && window->gameObject().ActiveSelf();
}

void WindowManager::SetActive(engine::GameObject* obj, bool active) {
    if (obj && obj->ActiveSelf() != active)
        obj->SetActive(active);
}

void WindowManager::Update() {
    if (engine::Engine::Current().input().BackKeyDown())
        BackKey();
}

// The checks run in order of precedence: tutorial, ad, touch lock, empty stack, top window. Each
// one that applies uses up the key press.
void WindowManager::BackKey() {
    if (m_isTutorial && m_isTutorial()) {
        if (m_skipTutorial)
            m_skipTutorial();
        return;
    }
    // An ad on screen has the player's attention: the window under it must not give up, close or
    // show a second ad while it plays.
    if (WindowAds::IsShowAd())
        return;
    const GameManager* gm = GameManager::Instance();
    if (!gm || !gm->IsTouch)
        return;
    if (m_backWindowList.empty()) {
        const std::optional<GAMESTATE> state = CurrentScreen();
        if (state == GAMESTATE::Main || state == GAMESTATE::WorldMap) {
            Open(WindowIds::game_quit_window);
        } else if (state == GAMESTATE::ThreeMatch) {
            const MatchManager* match = MatchManager::Instance();
            // A cleared stage may be paused even while the board still moves; otherwise the board
            // has to be waiting.
            if (match && (BoardWaits(*match) || match->m_MatchState == MatchState::GameClear))
                Open(WindowIds::pause_window);
        }
        return;
    }
    // Destroyed or hidden windows left on top are dropped until a visible one is found, and only
    // that one gets the key.
    while (!m_backWindowList.empty()) {
        BackBaseWindow* top = m_backWindowList.back().Get();
        if (Alive(top) && top->gameObject().ActiveSelf()) {
            if (top->IsAccepting())  // a window already closing takes no second answer
                top->BackButtonClick();
            return;
        }
        m_backWindowList.pop_back();
    }
}

void WindowManager::OnApplicationPause(bool paused) {
    // A resume counts only after a pause was seen, so a lone resume call does nothing.
    if (paused)
        isPause = true;
    else if (isPause)
        ApplicationResumed();
}

void WindowManager::ApplicationResumed() {
    // Cleared before the early returns below, so each pause is answered at most once.
    isPause = false;
    if (WindowAds::IsShowAd() || IsActive(WindowIds::shop_window))
        return;
    // The ad may outlast this manager, so its continuation goes through a Ref.
    engine::Ref<WindowManager> self(this);
    if (CurrentScreen() == GAMESTATE::ThreeMatch) {
        const MatchManager* match = MatchManager::Instance();
        if ((m_isTutorial && m_isTutorial()) || !match || match->m_MatchState != MatchState::Playing)
            return;
        // Mid-cascade the pause would stand over a stage that goes on and may end under it (the
        // back key's rule): the player comes back to a board that settles by itself.
        if (!BoardWaits(*match))
            return;
        // Either way the player ends at the pause window; a due ad only delays it until the ad has
        // closed.
        if (!WindowAds::IsInterstitial()) {
            Open(WindowIds::pause_window);
            return;
        }
        WindowAds::ShowInterstitial([self] {
            if (WindowManager* windows = self.Get())
                windows->Open(WindowIds::pause_window);
        });
        return;
    }
    // Outside a stage there is nothing to pause, so the ad gets an empty continuation.
    if (WindowAds::IsInterstitial())
        WindowAds::ShowInterstitial([] {});
}

void WindowManager::BlockBoardTouch() {
    // Only the step from 0 to 1 locks the board. Two windows count to 2; the first release leaves
    // 1 and the lock, the second reaches 0 and frees it.
    if (++m_boardTouchBlocks == 1)
        if (MatchManager* match = MatchManager::Instance())
            match->SetTouchState(TouchState::NotTouch);
}

void WindowManager::ReleaseBoardTouch() {
    // A release without a matching block stops at 0, so the count cannot go negative and spoil the
    // next block.
    if (m_boardTouchBlocks == 0 || --m_boardTouchBlocks > 0)
        return;
    if (MatchManager* match = MatchManager::Instance())
        match->SetTouchState(TouchState::Switching);
}

bool WindowManager::OpenMissionWindow(const Stage& stage) {
    // Open has already run OnInit when the stage is handed over, so the stage's details are set on
    // an initialised window. False tells the caller that no such window could be had.
    MissionWindow* window = Open<MissionWindow>(WindowIds::mission_window);
    if (!window)
        return false;
    window->MissioninfoSetting(stage);
    return true;
}

bool WindowManager::OpenResultWindow() {
    return Open<GameResultWindow>(WindowIds::game_result_window) != nullptr;
}

bool WindowManager::OpenContinueWindow(GameContinueType continueType, int failCnt) {
    GameContinueWindow* window = Open<GameContinueWindow>(WindowIds::game_continue_window);
    if (!window)
        return false;
    // The type and fail count follow OnInit for the same reason: they reach a window that is
    // already active and initialised.
    window->SetUI(continueType, failCnt);
    return true;
}

bool WindowManager::OpenGameOverWindow() {
    return Open(WindowIds::game_over_window) != nullptr;
}
