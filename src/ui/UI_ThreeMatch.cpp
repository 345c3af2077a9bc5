/*
 * Shows a running match: goals, moves left, score gauge, stars and banners. UI_Init clears what an
 * earlier attempt left on screen, MissionInit and ScoreUIInit set the starting values, and the
 * update calls change them as play goes on. A collected goal piece flies as a pooled sprite, and
 * its callback runs on landing. Flights, banner timers and the advert retry are all tasks of this
 * one object, so StopAllTasks ends them together and whatever must survive has to be started
 * again. Where the object to animate is missing, a waiting callback runs at once so that the game
 * does not stall.
 */
#include "ui/UI_ThreeMatch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/FontStore.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/tweens/TweenRotation.h"
#include "engine/ui/tweens/TweenScale.h"
#include "foundation/core/Bezier.h"
#include "foundation/core/ObjectPool.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/TextLocalization.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "ui/hud/AdsHightController.h"
#include "ui/windows/WindowAds.h"

namespace {

// Indexed by the MissionKind value less 1, so the order must follow that enum: kind 1 gives
// "item_Normal_RED", kind 6 "item_Normal_ORANGE".
constexpr const char* kColourNames[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};
constexpr int kTextComboFirst = 340;  // "Well done!" for 4, up to "Unstoppable!" above 8

// A pop of an object: up to `to` and back to 1, then `done`.
void Pulse(engine::GameObject* obj, float to, float up, float down, std::function<void()> done = nullptr) {
    // A null object drops `done` as well, so a caller that passes one has to check the object
    // first.
    if (!obj)
        return;
    engine::Transform& t = obj->transform();
    engine::Tweens::KillTarget(t);
    // A pop begun in the middle of another starts from scale 1, not from a half-grown size.
    t.SetLocalScale({1, 1, 1});
    auto seq = engine::Tweens::Sequence()
                   .SetLink(obj)
                   .Append(engine::Tweens::Scale(t, to, up))
                   .Append(engine::Tweens::Scale(t, 1.0f, down));
    if (done)
        seq.AppendCallback(std::move(done));
}

}  // namespace

std::string UI_ThreeMatch::ComboVoice(int combo) {
    switch (combo) {
        case 4:
            return "compose_well_done";
        case 5:
            return "compose_perfect";
        case 6:
            return "compose_victory";
        case 7:
            return "compose_fantastic";
        case 8:
            return "compose_amazing";
        default:
            // Every combo above 8 shares one clip. Below 4 the name is empty, but ComboText
            // returns before asking for those.
            return combo > 8 ? "compose_follow me" : "";
    }
}

std::string UI_ThreeMatch::GoalSpriteName(MissionKind kind) {
    const int k = static_cast<int>(kind);
    if (k >= 1 && k <= 6)
        return std::string("item_Normal_") + kColourNames[k - 1];
    // The food kinds must stay consecutive in the enum: the distance from StrawberryCake, plus 1,
    // is the number in the sprite name, so StrawberryCake itself gives "item_Misson_Food1".
    if (k >= static_cast<int>(MissionKind::StrawberryCake) && k <= static_cast<int>(MissionKind::Hamburger))
        return "item_Misson_Food" + std::to_string(k - static_cast<int>(MissionKind::StrawberryCake) + 1);
    switch (kind) {
        case MissionKind::Donut:
            return "item_Donut";
        case MissionKind::Spiral:
            return "item_Spiral";
        case MissionKind::Bread:
            return "panel_Bread_Block_1";
        case MissionKind::LollyCage:
            return "panel_Lolly_Cage_1";
        case MissionKind::IceCage:
            return "panel_Ice_Cage_1";
        case MissionKind::Cracker:
            return "panel_Cracker_RED";
        case MissionKind::Bottle:
            return "panel_Bottle_Cage_1";
        case MissionKind::S_Tree:
            return "panel_S_Tree_1";
        // Goals for combined pieces have no art of their own and borrow that of one of the pieces:
        // Bomb_Line shows the bomb, Rainbow_Bomb the rainbow.
        case MissionKind::Line:
        case MissionKind::Line_Line:
            return "item_Line_X_BLUE";
        case MissionKind::Cross:
        case MissionKind::Cross_Line:
        case MissionKind::Cross_Cross:
            return "item_Line_C_BLUE";
        case MissionKind::Bomb:
        case MissionKind::Bomb_Line:
        case MissionKind::Bomb_Cross:
        case MissionKind::Bomb_Bomb:
            return "item_Bomb_BLUE";
        case MissionKind::Rainbow:
        case MissionKind::Rainbow_Line:
        case MissionKind::Rainbow_Cross:
        case MissionKind::Rainbow_Bomb:
        case MissionKind::Rainbow_Rainbow:
            return "item_Rainbow";
        case MissionKind::TimeBomb:
            return "item_TimeBomb_RED";
        case MissionKind::Wafer:
            return "panel_Wafer_floor_1";
        case MissionKind::Bear:
            return "item_JellyBear_RED";
        case MissionKind::IceCream:
            return "panel_IceCream_Block_1";
        case MissionKind::Jam:
            return "panel_Jam";
        case MissionKind::Stele:
            return "panel_Stele_1";
        default:
            return "";
    }
}

// Maps a fill of 0 to 1 onto a quarter ellipse around the gauge's origin. 0 lies at
// (kGaugeRadiusX, 0), 1 at (0, kGaugeRadiusY), and 0.5 at 45 degrees, about 0.71 of each radius.
// `bOffset` pulls the point back along the arc by kGaugeEndOffsetDegrees.
engine::Vec3 UI_ThreeMatch::ScoreFillPosition(float fillAmount, bool bOffset) {
    float degrees = fillAmount * 90.0f;
    if (bOffset)
        degrees -= kGaugeEndOffsetDegrees;
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    return {kGaugeRadiusX * std::cos(rad), kGaugeRadiusY * std::sin(rad), 0};
}

// The share of its path a flight covers in a frame at launch. Sequence 0 starts at 0.025 and
// sequence 3 at 0.016; from 9 on (7 for a stele) the value would be negative and is held at 0.
// Such a flight still gets going, because Co_MissionItemFlight adds to the step in each frame.
float UI_ThreeMatch::FlightStartStep(int sequence, bool stele) {
    return std::max(0.0f, (stele ? 0.02f : 0.025f) - 0.003f * static_cast<float>(sequence));
}

void UI_ThreeMatch::Awake() {
    // The base class sets up the instance before the display registers; OnDestroy undoes the two
    // in reverse order.
    SceneInstance::Awake();
    InGameDisplay::Register();
}

void UI_ThreeMatch::Start() {
    // Filled before the first cascade, so a chain of bursts never makes objects.
    if (ObjectPool* pool = ObjectPool::Instance()) {
        pool->CreatePool(PF_GetMissionItem, kMissionItemPool);
        pool->CreatePool(PF_ScoreText, kScoreTextPool);
    }
}

void UI_ThreeMatch::OnEnable() {
    // m_movesLow outlives a disable, so the label's colour and tempo come back as they were,
    // unless bonus time has begun meanwhile.
    MovesAnimationSetting(m_movesLow);
    ShowTopBanner();
}

void UI_ThreeMatch::StopMoveCountAni() {
    // Killed without completing: an announcement of the last attempt must not hand its moves on.
    if (!m_moveCountAni)
        return;
    engine::Tweens::KillTarget(m_moveCountAni);
    m_moveCountAni->SetActive(false);
}

void UI_ThreeMatch::OnDisable() {
    ClearMissionItemAnim();
    StopMoveCountAni();
    m_bannerPending = false;  // the owner's tasks stop with it
    if (AdManager* ads = AdManager::Instance())
        ads->Banner_Top_Hide();
}

void UI_ThreeMatch::ShowTopBanner() {
    AdManager* ads = AdManager::Instance();
    if (!ads || WindowAds::AdsRemoved())
        return;
    if (ads->Banner_Top_Show()) {
        UpdateBannerLayout();
        return;
    }
    // Has to be set before the task starts, since Co_Banner loops only while it holds. OnDisable
    // clears it.
    m_bannerPending = true;
    StartTask(Co_Banner());
}

engine::Task UI_ThreeMatch::Co_Banner() {
    int misses = 0;
    while (m_bannerPending) {
        co_await engine::Seconds{kBannerRetrySeconds};
        AdManager* ads = AdManager::Instance();
        if (!ads)
            break;
        // Only a banner that is not ready counts as a miss, and the retry gives up at
        // kBannerMisses of them. A ready banner that fails to show is tried again without being
        // counted.
        if (!ads->IsBannerTopReady()) {
            if (++misses >= kBannerMisses)
                break;
            continue;
        }
        if (ads->Banner_Top_Show()) {
            UpdateBannerLayout();
            break;
        }
    }
    // Reached by every way out of the loop, so UI_Init does not restart a retry that has already
    // ended.
    m_bannerPending = false;
}

void UI_ThreeMatch::UpdateBannerLayout() {
    if (auto* layout = gameObject().GetComponentInChildren<AdsHightController>(); layout && layout->Enabled())
        layout->UpdateHight();
}

void UI_ThreeMatch::OnDestroy() {
    InGameDisplay::Unregister();
    SceneInstance::OnDestroy();
}

void UI_ThreeMatch::StartUI() {
    if (m_threeMatchObject)
        m_threeMatchObject->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
    if (m_threeMatchObject)
        m_threeMatchObject->SetActive(false);
}

void UI_ThreeMatch::WarmFonts() {
    // Digits and the Latin letters of the banners; other scripts add their glyphs as they come.
    static constexpr std::string_view kWarmText =
        "0123456789+-/%!?.,: ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::vector<engine::UILabel*> labels;
    gameObject().GetComponentsInChildren<engine::UILabel>(labels, true);
    for (engine::UILabel* label : labels) {
        // Comes before fontPath is read, so that a font it sets is the one warmed below.
        if (auto* fonts = label->gameObject().GetComponent<FontManager>())
            fonts->FontSetting();
        if (label->fontPath.empty())
            continue;
        // The measured size is not used; the call is made to bring the glyphs into the font's
        // page.
        if (engine::Font* font = engine::FontStore::Get(label->fontPath, label->fontSize))
            font->Measure(kWarmText);
    }
}

void UI_ThreeMatch::UI_Init() {
    // A font size gets its glyph page on first use, a few megabytes at once: at the stage start that
    // is loading time, on a banner's first showing it would be a dropped frame in a cascade.
    WarmFonts();
    m_cashUseCnt.fill(0);
    // A stopped Co_Banner never reaches the line that clears m_bannerPending, so the flag still
    // tells that a retry was under way. Without the restart below it would stay set with no task
    // behind it.
    const bool bannerPending = m_bannerPending;
    ClearMissionItemAnim();  // stops the display's tasks too
    // Needed even after the call above, which returns early and stops nothing when no sprite is in
    // flight.
    StopAllTasks();
    // A stage start stops the display's tasks; the banner's retry is not the stage's, it goes on.
    if (bannerPending)
        StartTask(Co_Banner());
    JellyMon_Select(false);
    // The tasks that would have hidden these banners were just stopped. One still on screen would
    // stay there for the whole stage, so each is hidden by hand; the same goes for m_stageClear
    // below.
    for (engine::Component* banner :
         {static_cast<engine::Component*>(m_comboBanner), static_cast<engine::Component*>(m_bonusBanner),
          static_cast<engine::Component*>(m_shuffleBanner)})
        if (banner)
            banner->gameObject().SetActive(false);
    StopMoveCountAni();
    if (m_stageClear)
        m_stageClear->SetActive(false);
    MovesAnimationSetting(false);
    if (m_moveLabel) {
        // A pop cut short could leave the label enlarged, so the tween is ended and the scale put
        // back.
        engine::Tweens::KillTarget(m_moveLabel->transform());
        m_moveLabel->transform().SetLocalScale({1, 1, 1});
    }
}

engine::Vec3 UI_ThreeMatch::BoardToDisplay(engine::Vec3 boardWorld) const {
    engine::Camera* board = nullptr;
    engine::Camera* display = nullptr;
    if (const GameManager* gm = GameManager::Instance()) {
        board = gm->m_matchCamera;
        display = gm->m_uICamera;
    }
    // The cameras are used as a pair. If GameManager lacks either one, both are taken from
    // MatchManager, so the two never come from different owners.
    if (const MatchManager* match = MatchManager::Instance(); match && (!board || !display)) {
        board = match->m_matchCamera;
        display = match->m_uiCamera;
    }
    engine::Vec3 at = boardWorld;
    // The two cameras share only the screen: the board camera turns the point into a screen
    // position, and the display camera turns that into its own world. Without both cameras the
    // point keeps its board position. Depth is dropped below, as the display is flat.
    if (board && display)
        at = display->ScreenToWorldPoint(board->WorldToScreenPoint(boardWorld));
    at.z = 0;
    return at;
}

// Goals

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) {
    const MatchManager* match = MatchManager::Instance();
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogScreen("ThreeMatch Screen ", match ? match->m_StageIndex : 0);
    if (m_stageLabel && match)
        m_stageLabel->text = match->GetStageText();
    m_missions = listInfo;
    // A goal past the last widget is counted by the mission keeper but has no place on the screen.
    const size_t shown = std::min(listInfo.size(), m_goalWidgets.size());
    for (size_t i = 0; i < m_goalWidgets.size(); ++i) {
        GoalWidget& widget = m_goalWidgets[i];
        if (widget.root)
            widget.root->SetActive(i < shown);
        if (i >= shown)
            continue;
        if (widget.icon) {
            widget.icon->SetSprite(GoalSpriteName(listInfo[i].kind));
            if (widget.icon->sprite)
                widget.icon->MakePixelPerfect();
            // Board art is drawn for the board's cells: the slot shows it at the slot's size.
            const engine::Vec2 size = widget.icon->Size();
            // The longer side is brought to iconSize and the shape kept: art of 120 x 80 in a slot
            // of 60 gets a fit of 0.5 and becomes 60 x 40. A width of 0 leaves the size alone
            // rather than dividing by zero.
            const float fit = size.x > 0 ? widget.iconSize / std::max(size.x, size.y) : 1;
            widget.icon->SetSize(size * fit);
        }
        // Passing false sets the number without the hit flash, which belongs to landings.
        SetGoalCount(widget, listInfo[i].count, false);
    }
    LayoutGoals(shown);
}

void UI_ThreeMatch::LayoutGoals(size_t shown) {
    // Centred in the goal area whatever their number.
    const float first = -0.5f * m_goalSpacing * static_cast<float>(shown > 0 ? shown - 1 : 0);
    // With a spacing of 100, three goals stand at -100, 0 and 100, and four at -150, -50, 50 and
    // 150. A single goal stands at 0.
    for (size_t i = 0; i < shown; ++i)
        if (m_goalWidgets[i].root)
            m_goalWidgets[i].root->transform().SetLocalPosition(
                {first + m_goalSpacing * static_cast<float>(i), 0, 0});
}

void UI_ThreeMatch::SetGoalCount(GoalWidget& widget, int count, bool hit) {
    // A goal overshot by a large burst can arrive below 0. It counts as done like 0 does: the
    // check mark replaces the number.
    const bool done = count <= 0;
    if (widget.count) {
        widget.count->text = std::to_string(std::max(count, 0));
        widget.count->gameObject().SetActive(!done);
    }
    if (widget.check)
        widget.check->SetActive(done);
    if (hit && widget.hit) {
        // The hit flash restarts with every landing.
        widget.hit->SetActive(true);
        engine::Transform& t = widget.hit->transform();
        engine::Tweens::KillTarget(t);
        t.SetLocalScale({0.6f, 0.6f, 1});
        engine::GameObject* flash = widget.hit;
        engine::Tweens::Sequence()
            .SetLink(flash)
            .Append(engine::Tweens::Scale(t, 1.4f, 0.25f).SetEase(engine::Ease::OutQuad))
            .AppendCallback([flash] { flash->SetActive(false); });
    }
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    if (index < 0 || static_cast<size_t>(index) >= m_goalWidgets.size())
        return;
    GoalWidget& widget = m_goalWidgets[static_cast<size_t>(index)];
    SetGoalCount(widget, info.count, true);
    Pulse(widget.root, 1.2f, 0.1f, 0.05f);
    // The index was checked against the widgets only; a stage with fewer goals than widgets has a
    // shorter list.
    if (static_cast<size_t>(index) < m_missions.size())
        m_missions[static_cast<size_t>(index)] = info;
}

void UI_ThreeMatch::GetMissionItemAnim(engine::GameObject* target, int index, MissionKind kind, int sequence,
                                       bool scale, std::function<void()> action) {
    StartFlight(target, index, GoalSpriteName(kind), sequence, scale, false, std::move(action));
}

void UI_ThreeMatch::GetMissionItemAnim_Stele(engine::GameObject* target, int index, MissionKind /*kind*/,
                                             int sequence, bool scale, int steletype,
                                             std::function<void()> action) {
    // The flying sprite is the stele of that shape, as the board draws it.
    StartFlight(target, index, "panel_Stele_" + std::to_string(steletype), sequence, scale, true,
                std::move(action));
}

void UI_ThreeMatch::StartFlight(engine::GameObject* target, int index, const std::string& sprite,
                                int sequence, bool scale, bool stele, std::function<void()> action) {
    ObjectPool* pool = ObjectPool::Instance();
    // Co_MissionItemFlight reads this root without checking it, so a flight may start only when
    // the index is in range and the root is set.
    const bool widget = index >= 0 && static_cast<size_t>(index) < m_goalWidgets.size() &&
                        m_goalWidgets[static_cast<size_t>(index)].root;
    engine::UISprite* item =
        pool && PF_GetMissionItem && widget && IsActiveAndEnabled()
            ? pool->GetObject<engine::UISprite>(PF_GetMissionItem, m_objPanel ? m_objPanel : &gameObject())
            : nullptr;
    if (!item) {
        // Nothing to draw the flight with: the count still has to come down, once.
        if (action)
            action();
        return;
    }
    item->transform().SetLocalScale({1, 1, 1});
    // A pooled sprite still has the size of its last use, so it takes the size of the new art once
    // that is found.
    if (item->SetSprite(sprite))
        item->MakePixelPerfect();
    // The start point is copied now, and the flight never touches `target` again, so the board
    // piece may vanish while its sprite is on the way. Without a target the flight starts at the
    // origin.
    const engine::Vec3 from = target ? BoardToDisplay(target->transform().Position()) : engine::Vec3{};
    // Listed before the task starts, so ClearMissionItemAnim can find the sprite at any point of
    // its flight.
    m_loadedMissionItemTemps.push_back(item);
    StartTask(Co_MissionItemFlight(Flight{item, from, index, sequence, scale, stele, std::move(action)}));
}

// The flight is taken by value: the task lives on across frames, long after the caller's arguments
// are gone, and keeps its own copy of the data and the callback.
engine::Task UI_ThreeMatch::Co_MissionItemFlight(Flight flight) {
    engine::Transform& t = flight.sprite->transform();
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetPosition(flight.from);
    engine::Vec3 end = m_goalWidgets[static_cast<size_t>(flight.index)].root->transform().Position();
    // The bend of the curve lies halfway up, at a random x from -1 to 1, so pieces leaving the
    // same spot for the same goal fan out.
    engine::Vec3 mid{engine::Engine::Current().CosmeticRandom().Range(-1.0f, 1.0f),
                     (flight.from.y + end.y) / 2, 0.1f};
    if (flight.stele) {
        // A stele piece rises, shakes, and only then leaves for its goal.
        if (flight.scale)
            engine::Tweens::Scale(t, 1.3f, 0.2f);
        // One turn to -10 degrees, six swings between -10 and 10, and one turn back to 0, each of
        // 0.1 s: the shake takes 0.8 s. An even number of swings ends at -10, where the last turn
        // begins.
        auto shake =
            engine::Tweens::Sequence()
                .SetLink(&flight.sprite->gameObject())
                .Append(engine::Tweens::LocalRotate(t, {0, 0, -10}, 0.1f).SetEase(engine::Ease::Linear))
                .Append(engine::Tweens::LocalRotate(t, {0, 0, 10}, 0.1f)
                            .SetEase(engine::Ease::Linear)
                            .SetLoops(6, engine::LoopType::Yoyo))
                .Append(engine::Tweens::LocalRotate(t, {0, 0, 0}, 0.1f).SetEase(engine::Ease::Linear));
        while (shake.IsActive())
            co_await engine::NextFrame{};
        if (flight.scale)
            engine::Tweens::Scale(t, 1.0f, 0.2f);
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayEffect("object_down");
        // Read again, because the goal may have moved during the shake.
        end = m_goalWidgets[static_cast<size_t>(flight.index)].root->transform().Position();
        engine::Vec3 camera{};
        if (const GameManager* gm = GameManager::Instance(); gm && gm->m_uICamera)
            camera = gm->m_uICamera->transform().Position();
        // A stele bends to a fixed side, 0.9 to the right of the display camera, instead of a
        // random one. Without a camera the distance is taken from the origin.
        mid = engine::Vec3{0.9f, (flight.from.y + end.y) / 2, 0} + engine::Vec3{camera.x, camera.y, 0};
    } else if (flight.scale) {
        // The sprite grows for 0.2 s and shrinks for 0.2 s, but the wait below covers only the
        // first half: it leaves at its largest and shrinks on the way.
        engine::Tweens::Scale(t, 1.5f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
        co_await engine::Seconds{0.2f};
    }
    float step = FlightStartStep(flight.sequence, flight.stele);
    float progress = 0;
    // One step a frame: a flight lasts a number of frames, later launches of a goal start slower.
    while (true) {
        // The step itself grows with time. At 60 frames a second, sequence 0 passes 1 in about 36
        // frames, while a flight that starts with a step of 0 needs about 110.
        step += 0.01f * engine::Engine::Current().DeltaTime();
        progress += step;
        if (progress > 1)
            break;
        // Progress also sets the spin, so a flight makes one full turn whatever its length: a
        // quarter of the way is 90 degrees.
        t.SetLocalEulerAngles({0, 0, progress * 360.0f});
        t.SetPosition(Bezier::Bezier2(flight.from, mid, end, progress));
        co_await engine::NextFrame{};
    }
    engine::GameObject* obj = &flight.sprite->gameObject();
    // Taken off the list before it goes back to the pool, so a later ClearMissionItemAnim cannot
    // return the same sprite twice. The callback comes last, when the flight has nothing left to
    // tidy up.
    std::erase(m_loadedMissionItemTemps, flight.sprite);
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(obj);
    if (flight.action)
        flight.action();
}

void UI_ThreeMatch::ClearMissionItemAnim() {
    // Cuts off all flights without running their callbacks, so goal counts still waiting on a
    // landing do not come down. While any sprite is in flight this also ends the display's other
    // tasks, banner timers included.
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool || m_loadedMissionItemTemps.empty())
        return;
    // The flights' tasks die with them: a sprite back in the pool must not be moved any more.
    StopAllTasks();
    // With the pool inactive the sprites are not handed back, only switched off and forgotten.
    if (!pool->gameObject().ActiveInHierarchy()) {
        for (engine::UISprite* sprite : m_loadedMissionItemTemps)
            sprite->gameObject().SetActive(false);
        m_loadedMissionItemTemps.clear();
        return;
    }
    for (engine::UISprite* sprite : m_loadedMissionItemTemps)
        pool->Restore(&sprite->gameObject());
    m_loadedMissionItemTemps.clear();
}

// Moves

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    if (!m_moveLabel)
        return;
    // The number changes when the pop ends, 0.15 s later, and the colour and tempo change with it.
    // `cnt` is captured by value, so the label shows the count of this call. Below kLowMoves the
    // pop is larger.
    Pulse(&m_moveLabel->gameObject(), cnt < kLowMoves ? 1.5f : 1.2f, 0.1f, 0.05f, [this, cnt] {
        m_moveLabel->text = std::to_string(cnt);
        MovesAnimationSetting(cnt < kLowMoves);
    });
}

void UI_ThreeMatch::MovesAnimationSetting(bool useFast) {
    const MatchManager* match = MatchManager::Instance();
    const bool bonus = match && match->m_MatchState == MatchState::BonusTime;
    // Bonus time overrides the warning: the moves left are being spent then, so the label stays
    // calm however few remain.
    m_movesLow = useFast && !bonus;
    // The warning beat is ten times as fast. With a loop time of 1, the scale cycle drops from 0.5
    // s to 0.05 s and the rotation from 1 s to 0.1 s.
    if (m_movesScale)
        m_movesScale->duration = (m_movesLow ? 0.05f : 0.5f) * m_movesAnimationLoopTime;
    if (m_movesRotate)
        m_movesRotate->duration = (m_movesLow ? 0.1f : 1.0f) * m_movesAnimationLoopTime;
    if (m_moveLabel)
        m_moveLabel->color = m_movesLow ? engine::Color{1, 0, 0, 1} : m_movesColor;
}

void UI_ThreeMatch::MoveWarning() {
    if (ObjectPool* pool = ObjectPool::Instance(); pool && PF_MoveWarning)
        if (engine::GameObject* warning =
                pool->GetObject(PF_MoveWarning, m_objPanel ? m_objPanel : &gameObject()))
            warning->transform().SetLocalScale({1, 1, 1});
    // The sound does not depend on the warning object, so it plays even when there is no pool or
    // prefab.
    StartTask(Co_MoveWarningSound());
}

engine::Task UI_ThreeMatch::Co_MoveWarningSound() {
    co_await engine::Seconds{0.5f};
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("5move_reminder");
}

void UI_ThreeMatch::MoveCountAni(int conut, std::function<void()> endCall) {
    // The caller relies on `endCall` to go on, so with nothing to animate it runs at once.
    if (!m_moveCountAni) {
        if (endCall)
            endCall();
        return;
    }
    engine::GameObject* obj = m_moveCountAni;
    engine::Transform& t = obj->transform();
    engine::Tweens::KillTarget(obj, true);  // an earlier gain still showing ends (and calls back) first
    if (m_moveCountLable)
        m_moveCountLable->text = "+" + std::to_string(conut);
    obj->SetActive(true);
    t.SetLocalScale({1, 1, 1});
    // Copies of the lambda below share this one callback. It is emptied before it is called, so it
    // can run only once, even if it leads back into this animation.
    auto end = std::make_shared<std::function<void()>>(std::move(endCall));
    engine::Tweens::Sequence()
        .SetLink(obj)
        .Append(engine::Tweens::Scale(t, 3.0f, 0.3f).SetEase(engine::Ease::OutCubic))
        .AppendInterval(0.2f)
        .Append(engine::Tweens::Scale(t, 0.0f, 0.3f).SetEase(engine::Ease::InCubic))
        .AppendCallback([obj, end] {
            obj->SetActive(false);
            if (auto call = std::exchange(*end, nullptr))
                call();
        });
}

// Score

void UI_ThreeMatch::ScoreUIInit() {
    // Stars must be off at the start: SetStar takes an active star as already won and would skip
    // it.
    for (engine::GameObject* star : m_stars)
        if (star) {
            engine::Tweens::KillTarget(star->transform());
            star->SetActive(false);
        }
    m_scoreFill = 0;
    ShowGaugeFill();
    if (m_scoreLabel)
        m_scoreLabel->text = "0";
    m_updateScore = 0;
    const MatchManager* match = MatchManager::Instance();
    // The third star's score is the divisor below. When it is 0 the marks stay where they are.
    if (!match || !match->m_CSD || match->m_CSD->scoreStar3 == 0)
        return;
    const auto top = static_cast<float>(match->m_CSD->scoreStar3);
    // The gauge is full at the third star, so the other two are shares of it. With stars at 1000,
    // 3000 and 5000 the shares are 0.2 and 0.6, which puts the marks at 18 and 54 degrees.
    Start1_Score_Percent = static_cast<float>(match->m_CSD->scoreStar1) / top;
    Start2_Score_Percent = static_cast<float>(match->m_CSD->scoreStar2) / top;
    ScoreFillAmountToPosition(Start1_Score_Percent, m_scoreMarks[0], false);
    ScoreFillAmountToPosition(Start2_Score_Percent, m_scoreMarks[1], false);
    ScoreFillAmountToPosition(1, m_scoreMarks[2], true);
}

void UI_ThreeMatch::ScoreFillAmountToPosition(float fillAmount, engine::GameObject* target, bool bOffset) {
    if (target)
        target->transform().SetLocalPosition(ScoreFillPosition(fillAmount, bOffset));
}

void UI_ThreeMatch::ScoreUpdate(int score) {
    m_updateScore = score;
    if (m_scoreLabel) {
        // Points can come faster than a pop lasts. While one runs, a new score only changes the
        // text; the pop is not restarted, and at its end it writes m_updateScore, the latest
        // score, not the one it began with.
        if (m_bScoreUpdate) {
            m_scoreLabel->text = std::to_string(score);
        } else {
            m_bScoreUpdate = true;
            Pulse(&m_scoreLabel->gameObject(), 1.2f, 0.07f, 0.03f, [this] {
                m_bScoreUpdate = false;
                m_scoreLabel->text = std::to_string(m_updateScore);
            });
        }
    }
    const MatchManager* match = MatchManager::Instance();
    // Without a third-star score there is no scale to fill: the gauge and the stars stay as they are.
    if (!match || !match->m_CSD || match->m_CSD->scoreStar3 <= 0)
        return;
    float x = static_cast<float>(score) / static_cast<float>(match->m_CSD->scoreStar3);
    // Each star is tested by itself, so one large gain can light several at once. A score of 3200
    // with a third star at 5000 gives 0.64, which passes shares of 0.2 and 0.6 but not 1.
    if (x >= Start1_Score_Percent)
        SetStar(m_stars[0]);
    if (x >= Start2_Score_Percent)
        SetStar(m_stars[1]);
    if (x >= 1) {
        SetStar(m_stars[2]);
        x = 1;
    }
    m_scoreFill = std::max(x, 0.0f);
    ShowGaugeFill();
}

void UI_ThreeMatch::ShowGaugeFill() {
    const auto count = static_cast<float>(m_gaugeBeads.size());
    // A bead lights once the fill reaches its middle. With 10 beads and a fill of 0.64, the
    // middles 0.05 to 0.55 are reached and six light up; 0 lights none and 1 lights all. With no
    // beads the loop does not run, so the zero count divides nothing.
    for (size_t i = 0; i < m_gaugeBeads.size(); ++i)
        m_gaugeBeads[i]->SetActive((static_cast<float>(i) + 0.5f) / count <= m_scoreFill);
}

void UI_ThreeMatch::SetStar(engine::GameObject* star) {
    // ScoreUpdate asks again with every gain, so a star already lit is left alone and its drop
    // from double size plays once.
    if (!star || star->ActiveSelf())
        return;
    star->SetActive(true);
    engine::Transform& t = star->transform();
    t.SetLocalScale({2, 2, 2});
    engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::InQuad).SetLink(star);
}

void UI_ThreeMatch::ScoreText(int Score, engine::Vec3 pos, ColorType type) {
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool || !PF_ScoreText)
        return;
    auto* label = pool->GetObject<engine::UILabel>(PF_ScoreText, m_objPanel ? m_objPanel : &gameObject());
    if (!label)
        return;
    engine::GameObject* obj = &label->gameObject();
    engine::Transform& t = label->transform();
    // Size and movement are tweens of the transform, the fade is one of the label, so each target
    // has to be stopped separately before the label is used again.
    engine::Tweens::KillTarget(t);
    engine::Tweens::KillTarget(label);
    label->text = std::to_string(Score);
    const int c = static_cast<int>(type);
    // Types 1 to 6 have their own entries; any other value falls back to entry 0.
    const size_t setting = c >= 1 && c <= 6 ? static_cast<size_t>(c) : 0;
    if (setting < m_ScoreTextSetting.size())
        label->color = m_ScoreTextSetting[setting].color;
    // The last use of this pooled label faded it to 0, so it would be invisible without this.
    label->alpha = 1;
    const engine::Vec3 at = BoardToDisplay(pos);
    t.SetPosition(at);
    t.SetLocalScale({0, 0, 0});
    // The label grows until 0.5 s and settles until 0.8 s. The inserted tweens overlap this: it
    // rises from 0.5 to 0.9 s and fades from 0.7 to 1.0 s. The interval keeps the sequence going
    // to 2.8 s, when the label returns to the pool, already invisible.
    engine::Tweens::Sequence()
        .SetLink(obj)  // the label goes with its scene; the callback must not outlive it
        .Append(engine::Tweens::Scale(t, 1.2f, 0.5f).SetEase(engine::Ease::OutBounce))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::InBounce))
        .AppendInterval(2.0f)
        .Insert(0.5f, engine::Tweens::MoveY(t, at.y + 0.1f, 0.4f).SetEase(engine::Ease::OutBounce))
        .Insert(0.7f, engine::Tweens::To(
                          label, [label] { return label->alpha; }, [label](float a) { label->alpha = a; },
                          0.0f, 0.3f))
        .AppendCallback([obj] {
            if (ObjectPool* p = ObjectPool::Instance())
                p->Restore(obj);
        });
}

// Banners

void UI_ThreeMatch::ComboText(int combo) {
    // Smaller combos get neither banner nor voice. From 4 on, the voice plays even if the scene
    // has no banner.
    if (combo < 4)
        return;
    if (m_comboBanner) {
        // Texts 340 to 345: one banner per combo size, the last for every larger one.
        if (auto* text = m_comboBanner->gameObject().GetComponent<TextLocalization>()) {
            text->TextIndex = kTextComboFirst + std::min(combo, 9) - 4;
            text->Change();
        }
        m_comboBanner->gameObject().SetActive(true);
        Pulse(&m_comboBanner->gameObject(), 1.3f, 0.15f, 0.1f);
        StopTask(m_comboHide);  // a banner shown again stays its full time
        m_comboHide = StartTask(Co_HideAfter(&m_comboBanner->gameObject(), kComboBannerSeconds));
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(ComboVoice(combo));
}

void UI_ThreeMatch::BonusTime() {
    if (!m_bonusBanner)
        return;
    m_bonusBanner->gameObject().SetActive(true);
    StopTask(m_bonusHide);
    m_bonusHide = StartTask(Co_HideAfter(&m_bonusBanner->gameObject(), kBonusBannerSeconds));
}

void UI_ThreeMatch::ShufflingText() {
    if (!m_shuffleBanner)
        return;
    m_shuffleBanner->gameObject().SetActive(true);
    Pulse(&m_shuffleBanner->gameObject(), 1.2f, 0.15f, 0.1f);
    StopTask(m_shuffleHide);
    m_shuffleHide = StartTask(Co_HideAfter(&m_shuffleBanner->gameObject(), kShuffleBannerSeconds));
}

// Each banner keeps the handle of its own hide task, so showing one again renews its time without
// touching the others.
engine::Task UI_ThreeMatch::Co_HideAfter(engine::GameObject* obj, float seconds) {
    co_await engine::Seconds{seconds};
    obj->SetActive(false);
}

void UI_ThreeMatch::StageClearEvent(std::function<void()> done) {
    if (!m_stageClear) {
        if (done)
            done();
        return;
    }
    // The game goes on only after the banner's time is up. If the display's tasks are stopped
    // before that, `done` does not run.
    StartTask(Co_StageClearEvent(std::move(done)));
}

engine::Task UI_ThreeMatch::Co_StageClearEvent(std::function<void()> done) {
    m_stageClear->SetActive(true);
    Pulse(m_stageClear, 1.2f, 0.3f, 0.2f);
    co_await engine::Seconds{kStageClearSeconds};
    // Hidden before `done` runs, so whatever the callback opens does not appear together with the
    // banner.
    m_stageClear->SetActive(false);
    if (done)
        done();
}

void UI_ThreeMatch::JellyMon_Select(bool show) {
    // Either object may be absent from the scene; the other is still switched.
    for (engine::GameObject* obj : {m_Block, m_JellyMonText})
        if (obj)
            obj->SetActive(show);
}

int UI_ThreeMatch::CashUseCount(int index) const {
    // An index outside 0 to kToolCount - 1 reads as never used instead of reaching past the array.
    return index >= 0 && index < kToolCount ? m_cashUseCnt[static_cast<size_t>(index)] : 0;
}

void UI_ThreeMatch::CashItemUse(Board* /*board*/) {}  // the tools come with the tool buttons
