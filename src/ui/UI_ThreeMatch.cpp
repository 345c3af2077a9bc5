#include "ui/UI_ThreeMatch.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/FontStore.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/TextLocalization.h"
#include "match/MatchManager.h"

namespace {

constexpr const char* kColourNames[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"};
constexpr int kTextComboFirst = 340;  // "Well done!" for 4, up to "Unstoppable!" above 8
constexpr int kLowMoves = 6;          // below this the counter turns red
const engine::Color kLowMovesColour = engine::Color::FromHex(0xFF4040);
// The floating points' tint by piece colour; other values the neutral style.
constexpr unsigned kScoreColours[] = {0xFF5A5A, 0xFFE040, 0x6AE06A, 0x5AA8FF, 0xC070FF, 0xFFA040};

// A pop of a label: up to `to` and back to 1.
void Pulse(engine::GameObject* obj, float to, float up, float down) {
    if (!obj)
        return;
    engine::Transform& t = obj->transform();
    engine::Tweens::KillTarget(t);
    t.SetLocalScale({1, 1, 1});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(t, to, up))
        .Append(engine::Tweens::Scale(t, 1.0f, down));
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
            return combo > 8 ? "compose_follow me" : "";
    }
}

namespace {}  // namespace

std::string UI_ThreeMatch::GoalSpriteName(MissionKind kind) {
    const int k = static_cast<int>(kind);
    if (k >= 1 && k <= 6)
        return std::string("item_Normal_") + kColourNames[k - 1];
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

void UI_ThreeMatch::Awake() {
    SceneInstance::Awake();
    InGameDisplay::Register();
}

void UI_ThreeMatch::OnDestroy() {
    InGameDisplay::Unregister();
    SceneInstance::OnDestroy();
}

void UI_ThreeMatch::WarmFonts() {
    // Digits and the Latin letters of the banners; other scripts add their glyphs as they come.
    static constexpr std::string_view kWarmText =
        "0123456789+-/%!?.,: ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::vector<engine::UILabel*> labels;
    gameObject().GetComponentsInChildren<engine::UILabel>(labels, true);
    for (engine::UILabel* label : labels) {
        if (auto* fonts = label->gameObject().GetComponent<FontManager>())
            fonts->FontSetting();
        if (label->fontPath.empty())
            continue;
        if (engine::Font* font = engine::FontStore::Get(label->fontPath, label->fontSize))
            font->Measure(kWarmText);
    }
}

void UI_ThreeMatch::UI_Init() {
    // A font size gets its glyph page on first use, a few megabytes at once: at the stage start that
    // is loading time, on a banner's first showing it would be a dropped frame in a cascade.
    WarmFonts();
    m_cashUseCnt.fill(0);
    StopAllTasks();
    for (engine::Component* banner :
         {static_cast<engine::Component*>(m_comboBanner), static_cast<engine::Component*>(m_bonusBanner),
          static_cast<engine::Component*>(m_moveWarning), static_cast<engine::Component*>(m_moveGain)})
        if (banner)
            banner->gameObject().SetActive(false);
    if (m_stageClear)
        m_stageClear->SetActive(false);
    for (engine::UILabel* label : m_scoreTexts)
        label->gameObject().SetActive(false);
    m_movesLow = false;
    if (m_moveLabel) {
        engine::Tweens::KillTarget(m_moveLabel->transform());
        m_moveLabel->transform().SetLocalScale({1, 1, 1});
        m_moveLabel->color = engine::Color::White();
    }
    if (m_stageLabel)
        if (const MatchManager* match = MatchManager::Instance())
            m_stageLabel->text = match->GetStageText();
}

void UI_ThreeMatch::ScoreUIInit() {
    m_scoreShown = false;
    for (engine::GameObject* mark : m_starMarks)
        if (mark)
            mark->SetActive(false);
    if (m_scoreGauge)
        m_scoreGauge->fillAmount = 0;
    if (m_scoreLabel)
        m_scoreLabel->text = "0";
    const MatchManager* match = MatchManager::Instance();
    if (!match || !match->m_CSD || match->m_CSD->scoreStar3 == 0)
        return;
    const auto top = static_cast<double>(match->m_CSD->scoreStar3);
    const double at[] = {static_cast<double>(match->m_CSD->scoreStar1) / top,
                         static_cast<double>(match->m_CSD->scoreStar2) / top, 1.0};
    for (size_t i = 0; i < m_starMarks.size(); ++i)
        if (m_starMarks[i])
            m_starMarks[i]->transform().SetLocalPosition(
                {static_cast<float>((std::clamp(at[i], 0.0, 1.0) - 0.5) * m_gaugeWidth), 0, 0});
}

void UI_ThreeMatch::ScoreUpdate(int score) {
    if (m_scoreLabel) {
        if (!m_scoreShown && score > 0) {
            m_scoreShown = true;
            Pulse(&m_scoreLabel->gameObject(), 1.2f, 0.1f, 0.05f);
        }
        m_scoreLabel->text = std::to_string(score);
    }
    const MatchManager* match = MatchManager::Instance();
    if (!match || !match->m_CSD || match->m_CSD->scoreStar3 <= 0)
        return;
    const double fill =
        std::clamp(static_cast<double>(score) / static_cast<double>(match->m_CSD->scoreStar3), 0.0, 1.0);
    if (m_scoreGauge)
        m_scoreGauge->fillAmount = static_cast<float>(fill);
    const std::int64_t marks[] = {match->m_CSD->scoreStar1, match->m_CSD->scoreStar2,
                                  match->m_CSD->scoreStar3};
    for (size_t i = 0; i < m_starMarks.size(); ++i)
        if (m_starMarks[i] && score >= marks[i])
            m_starMarks[i]->SetActive(true);
}

void UI_ThreeMatch::ScoreText(int Score, engine::Vec3 pos, ColorType type) {
    if (m_scoreTexts.empty())
        return;
    engine::UILabel* label = m_scoreTexts[m_nextScoreText++ % m_scoreTexts.size()];
    engine::Transform& t = label->transform();
    engine::Tweens::KillTarget(t);
    engine::Tweens::KillTarget(label);
    // From the board camera to the display's.
    engine::Vec3 at = pos;
    const MatchManager* match = MatchManager::Instance();
    if (match && match->m_matchCamera && match->m_uiCamera)
        at = match->m_uiCamera->ScreenToWorldPoint(match->m_matchCamera->WorldToScreenPoint(pos));
    at.z = 0;
    label->gameObject().SetActive(true);
    t.SetPosition(at);
    t.SetLocalScale({1, 1, 1});
    const int c = static_cast<int>(type);
    label->color = c >= 1 && c <= 6 ? engine::Color::FromHex(kScoreColours[c - 1]) : engine::Color::White();
    label->text = std::to_string(Score);
    engine::GameObject* obj = &label->gameObject();
    engine::Tweens::Sequence()
        .SetLink(obj)  // the label goes with its scene; the callback must not outlive it
        .Append(engine::Tweens::Scale(t, 1.2f, 0.1f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.1f))
        .Append(engine::Tweens::LocalMoveBy(t, {0, 0.1f * 100, 0}, 0.4f))
        .AppendCallback([obj] { obj->SetActive(false); });
}

void UI_ThreeMatch::ComboText(int combo) {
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
        StartTask(Co_HideAfter(&m_comboBanner->gameObject(), kComboBannerSeconds));
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(ComboVoice(combo));
}

void UI_ThreeMatch::BonusTime() {
    if (!m_bonusBanner)
        return;
    m_bonusBanner->gameObject().SetActive(true);
    StartTask(Co_HideAfter(&m_bonusBanner->gameObject(), kBonusBannerSeconds));
}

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
    StartTask(Co_StageClearEvent(std::move(done)));
}

engine::Task UI_ThreeMatch::Co_StageClearEvent(std::function<void()> done) {
    m_stageClear->SetActive(true);
    Pulse(m_stageClear, 1.2f, 0.3f, 0.2f);
    co_await engine::Seconds{kStageClearSeconds};
    m_stageClear->SetActive(false);
    if (done)
        done();
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    if (!m_moveLabel)
        return;
    Pulse(&m_moveLabel->gameObject(), cnt < kLowMoves ? 1.5f : 1.2f, 0.1f, 0.05f);
    m_moveLabel->text = std::to_string(cnt);
    const MatchManager* match = MatchManager::Instance();
    const bool bonus = match && match->m_MatchState == MatchState::BonusTime;
    m_movesLow = cnt < kLowMoves && !bonus;
    m_moveLabel->color = m_movesLow ? kLowMovesColour : engine::Color::White();
}

void UI_ThreeMatch::MoveWarning() {
    if (m_moveWarning) {
        m_moveWarning->gameObject().SetActive(true);
        StartTask(Co_HideAfter(&m_moveWarning->gameObject(), kWarningSeconds));
    }
    StartTask(Co_MoveWarning());
}

engine::Task UI_ThreeMatch::Co_MoveWarning() {
    co_await engine::Seconds{0.5f};
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("5move_reminder");
}

void UI_ThreeMatch::MoveCountAni(int conut, std::function<void()> endCall) {
    if (!m_moveGain) {
        if (endCall)
            endCall();
        return;
    }
    engine::GameObject* obj = &m_moveGain->gameObject();
    engine::Transform& t = obj->transform();
    engine::Tweens::KillTarget(t, true);  // an earlier gain still showing ends (and calls back) first
    m_moveGain->text = "+" + std::to_string(conut);
    obj->SetActive(true);
    t.SetLocalScale({1, 1, 1});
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

void UI_ThreeMatch::GetMissionItemAnim(engine::GameObject* /*target*/, int /*index*/, MissionKind /*kind*/,
                                       int /*sequence*/, bool /*scale*/, std::function<void()> action) {
    if (action)
        action();
}

void UI_ThreeMatch::GetMissionItemAnim_Stele(engine::GameObject* /*target*/, int /*index*/,
                                             MissionKind /*kind*/, int /*sequence*/, bool /*scale*/,
                                             int /*steletype*/, std::function<void()> action) {
    if (action)
        action();
}

int UI_ThreeMatch::CashUseCount(int index) const {
    return index >= 0 && index < kToolCount ? m_cashUseCnt[static_cast<size_t>(index)] : 0;
}

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) {
    m_missions = listInfo;
    for (size_t i = 0; i < m_goalWidgets.size(); ++i) {
        GoalWidget& widget = m_goalWidgets[i];
        const bool shown = i < listInfo.size();
        if (widget.root)
            widget.root->SetActive(shown);
        if (!shown)
            continue;
        if (widget.icon)
            widget.icon->SetSprite(GoalSpriteName(listInfo[i].kind));
        MissionUpdate(static_cast<int>(i), listInfo[i]);
    }
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    if (index < 0 || static_cast<size_t>(index) >= m_goalWidgets.size())
        return;
    const GoalWidget& widget = m_goalWidgets[static_cast<size_t>(index)];
    if (widget.count) {
        // A met goal shows its check: the count gives way to a tick.
        widget.count->text = info.count > 0 ? std::to_string(info.count) : "\u2713";
        Pulse(widget.root, 1.2f, 0.1f, 0.05f);
    }
    if (static_cast<size_t>(index) < m_missions.size())
        m_missions[static_cast<size_t>(index)] = info;
}

void UI_ThreeMatch::CashItemUse(Board* /*board*/) {}  // the tools come with the tool buttons
