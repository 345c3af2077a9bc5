/*
 * Builds the in-match display as a tree of scene objects and stores the widgets that change during
 * play in the fields of one UI_ThreeMatch. Build loads the art, creates that component and passes
 * it to the helpers for the moves, goals, banners and cover, each of which hangs its part under
 * the parent it is given. Parts that are not shown from the start are created inactive. The
 * templates are function-local statics, so the pointers Build stores in the component stay valid
 * after it returns.
 */
#include "ui/hud/HudBuilder.h"

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/tweens/TweenRotation.h"
#include "engine/ui/tweens/TweenScale.h"
#include "match/mission/MissionManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/hud/AdsHightController.h"
#include "ui/hud/HudPopEffect.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/templates/WindowKit.h"

namespace {

// Text ids of the table.
constexpr int kTextStage = 39;
constexpr int kTextScore = 351;
constexpr int kTextMoves = 352;
constexpr int kTextComboFirst = 340;
constexpr int kTextBonusTime = 347;
constexpr int kTextStageClear = 348;
constexpr int kTextShuffle = 346;
constexpr int kTextFiveMoves = 370;
constexpr int kTextJellyMonDrop = 580;

// Above 21, the highest depth the display's own widgets use here; text on an effect takes one
// more.
constexpr int kEffectDepth = 40;
constexpr float kTrackMiddle =
    0.924f;  // of the gauge radii: the middle of the track  // flights and labels over the whole display
const engine::Color kCaption = engine::Color::FromHex(0xFFE08A);
const engine::Color kInk = engine::Color::FromHex(0x5A2E0E);
const engine::Color kBanner = engine::Color::FromHex(0xFFF4C2);

// Floating points by piece colour (0: no colour, then RED..ORANGE).
constexpr unsigned kScoreColours[][2] = {{0xFFFFFF, 0x3B1F5E}, {0xFF6A6A, 0x7A1010}, {0xFFE45A, 0x7A5A00},
                                         {0x7AEA6A, 0x1E6A14}, {0x6AB8FF, 0x0E3A7A}, {0xD08AFF, 0x4A1478},
                                         {0xFFAE5A, 0x7A3A00}};

engine::GameObject* Ui(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                       engine::Vec3 at = {}) {
    return uikit::MakeUiObject(scene, name, parent, at);
}

// A hidden banner in the middle of the board with a text id.
engine::UILabel* Banner(engine::Scene& scene, engine::GameObject* root, const char* name, int textId,
                        engine::Vec3 at, int fontSize = 64) {
    engine::GameObject* obj = Ui(scene, name, root, at);
    engine::UILabel* label = uikit::AddTextLabel(obj, textId, fontSize, {620, 90}, 20, kBanner);
    // Built hidden. The caller gets the label, so showing the banner goes through the label's
    // gameObject().
    obj->SetActive(false);
    return label;
}

void BuildMoves(engine::Scene& scene, engine::GameObject* top, UI_ThreeMatch& game) {
    // Shared by the plate and the star gauge, so the arc keeps the counter as its centre when this
    // moves.
    constexpr engine::Vec3 kAt{-205, 392, 0};
    engine::GameObject* plate = Ui(scene, "Moves", top, kAt);
    uikit::AddSprite(plate, "hud_moves_plate", {128, 128}, 3);
    uikit::AddTextLabel(Ui(scene, "Caption", plate, {0, 30, 0}), kTextMoves, 20, {90, 24}, 5, kInk);
    // The label pulses on its own; the loops run on its parent so the two never fight.
    engine::GameObject* anim = Ui(scene, "MovesAnim", plate, {0, -10, 0});
    game.m_movesScale = anim->AddComponent<engine::TweenScale>();
    // Ping-pong plays to the end value and back, so the size swings between 1 and 1.08 without a
    // jump.
    game.m_movesScale->from = {1, 1, 1};
    game.m_movesScale->to = {1.08f, 1.08f, 1};
    game.m_movesScale->style = engine::UITweener::Style::PingPong;
    game.m_movesRotate = anim->AddComponent<engine::TweenRotation>();
    // The swing runs from -4 to 4 about z, which puts the upright position in its middle, not at
    // its start.
    game.m_movesRotate->from = {0, 0, -4};
    game.m_movesRotate->to = {0, 0, 4};
    game.m_movesRotate->style = engine::UITweener::Style::PingPong;
    game.m_moveLabel = uikit::AddLabel(Ui(scene, "Value", anim), 50, {110, 56}, 5, kInk);
    // The same colour the label was just made with; change the two together.
    game.m_movesColor = kInk;

    // The star gauge: a quarter ellipse around the counter, marks at the star scores.
    game.m_scoreBase = Ui(scene, "ScoreBase", top, kAt);
    // Scales what hangs under the gauge and not the plate, which is a sibling: a 62-unit star mark
    // shows at 62 * 0.72 = 44.6 units.
    game.m_scoreBase->transform().SetLocalScale({0.72f, 0.72f, 1});
    // The gauge is a row of beads along the arc, lit in turn as the score grows.
    for (int i = 0; i < UI_ThreeMatch::kGaugeBeads; ++i) {
        // The half step centres each bead in its share of the arc. With 10 beads the first would
        // sit at 0.05 and the last at 0.95, so none lies right on an end.
        const float at = (static_cast<float>(i) + 0.5f) / UI_ThreeMatch::kGaugeBeads;
        // The lit bead and its track are siblings at the same point. Were the track a child of the
        // bead, it would vanish whenever the bead is switched off.
        engine::GameObject* bead = Ui(scene, "Bead" + std::to_string(i), game.m_scoreBase,
                                      UI_ThreeMatch::ScoreFillPosition(at, false) * kTrackMiddle);
        // A dim bead marks the track under each lit one.
        uikit::AddSprite(Ui(scene, "Track" + std::to_string(i), game.m_scoreBase,
                            UI_ThreeMatch::ScoreFillPosition(at, false) * kTrackMiddle),
                         "hud_bead_dim", {20, 20}, 1);
        uikit::AddSprite(bead, "hud_bead", {22, 22}, 2);
        bead->SetActive(false);
        // Kept in arc order, so index i is also the place of the bead along the gauge.
        game.m_gaugeBeads.push_back(bead);
    }
    for (size_t i = 0; i < game.m_scoreMarks.size(); ++i) {
        // The marks use the arc position unscaled, while the beads are pulled in to 0.924 of it,
        // so the stars stand a little further out than the track. Indices 0 and 1 get 0.33 and
        // 0.66; a later index gets 1.0.
        engine::GameObject* mark = Ui(scene, "Score" + std::to_string(i + 1), game.m_scoreBase,
                                      UI_ThreeMatch::ScoreFillPosition(i == 0   ? 0.33f
                                                                       : i == 1 ? 0.66f
                                                                                : 1.0f,
                                                                       i == 2));
        uikit::AddSprite(mark, "hud_star_mark", {62, 62}, 3);
        game.m_scoreMarks[i] = mark;
        // The lit star is a child one depth above the mark, so switching it off uncovers the plain
        // mark at the same spot.
        game.m_stars[i] = Ui(scene, "Star" + std::to_string(i + 1), mark);
        uikit::AddSprite(game.m_stars[i], "hud_star_lit", {62, 62}, 4);
        game.m_stars[i]->SetActive(false);
    }
}

void BuildGoals(engine::Scene& scene, engine::GameObject* top, UI_ThreeMatch& game) {
    engine::GameObject* area = Ui(scene, "Goals", top, {105, 430, 0});
    uikit::AddSprite(area, "hud_goal_slot", {390, 150}, 1, engine::UISprite::Type::Sliced);
    game.m_stageLabel = uikit::AddLabel(Ui(scene, "Stage", area, {85, 100, 0}), 32, {160, 40}, 5, kBanner);
    uikit::AddTextLabel(Ui(scene, "StageCaption", area, {-85, 100, 0}), kTextStage, 32, {160, 40}, 5,
                        kCaption)
        ->alignment = engine::TextAlign::Right;
    // The number's box starts at 85 - 80 = 5 and the caption's ends at -85 + 80 = -5. Aligning
    // them towards each other keeps the gap at 10 units however long the caption is in a language.
    game.m_stageLabel->alignment = engine::TextAlign::Left;
    game.m_GoalGrid = Ui(scene, "GoalGrid", area, {0, 14, 0});
    // Every possible slot is made up front, hidden and at the grid's origin, so a stage with fewer
    // goals only has to show and place the ones it needs.
    for (int i = 0; i < MissionManager::MaxMissionCount; ++i) {
        GoalWidget goal;
        goal.root = Ui(scene, "Goal" + std::to_string(i), game.m_GoalGrid);
        uikit::AddSprite(goal.root, "hud_goal_slot", {86, 86}, 2, engine::UISprite::Type::Sliced);
        goal.icon = uikit::AddSprite(Ui(scene, "Icon", goal.root), "", {70, 70}, 3);
        // Must match the size given to the icon sprite above.
        goal.iconSize = 70;
        goal.count = uikit::AddLabel(Ui(scene, "Count", goal.root, {0, -50, 0}), 28, {90, 32}, 5, kBanner);
        goal.check = Ui(scene, "Check", goal.root, {26, -34, 0});
        uikit::AddSprite(goal.check, "hud_check", {40, 40}, 6);
        goal.check->SetActive(false);
        goal.hit = Ui(scene, "Hit", goal.root);
        uikit::AddSprite(goal.hit, "hud_flash", {110, 110}, 7);
        goal.hit->SetActive(false);
        goal.root->SetActive(false);
        // The widget is copied into the list, so its fields must be filled in before this line.
        game.m_goalWidgets.push_back(goal);
    }
    // As a distance between centres this leaves 92 - 86 = 6 units between slots; four of them take
    // 3 * 92 + 86 = 362 of the 390-unit plate.
    game.m_goalSpacing = 92;

    engine::GameObject* score = Ui(scene, "Score", top, {105, 333, 0});
    uikit::AddSprite(score, "hud_pill", {300, 48}, 1, engine::UISprite::Type::Sliced);
    uikit::AddTextLabel(Ui(scene, "Caption", score, {-80, 0, 0}), kTextScore, 24, {120, 30}, 5, kCaption);
    game.m_scoreLabel = uikit::AddLabel(Ui(scene, "Value", score, {50, 0, 0}), 30, {170, 36}, 5, kBanner);
}

void BuildBanners(engine::Scene& scene, engine::GameObject* root, UI_ThreeMatch& game) {
    // At y 120 and 90 tall it covers 75 to 165, clear of the two banners at the centre, which
    // cover -45 to 45. The stage-clear banner covers 15 to 105 and would overlap any of them.
    game.m_comboBanner = Banner(scene, root, "ComboBanner", kTextComboFirst, {0, 120, 0});
    game.m_bonusBanner = Banner(scene, root, "BonusBanner", kTextBonusTime, {0, 0, 0});
    game.m_shuffleBanner = Banner(scene, root, "ShuffleBanner", kTextShuffle, {0, 0, 0}, 36);
    game.m_stageClear = &Banner(scene, root, "StageClear", kTextStageClear, {0, 60, 0})->gameObject();
    game.m_moveCountAni = Ui(scene, "MoveGain", root, {-205, 392, 0});
    game.m_moveCountLable = uikit::AddLabel(game.m_moveCountAni, 40, {140, 50}, 21, kCaption);
    game.m_moveCountAni->SetActive(false);
    // The order of the table is kept, so entry n of the list holds the pair for piece colour n.
    for (const auto& colours : kScoreColours)
        game.m_ScoreTextSetting.push_back(
            {engine::Color::FromHex(colours[0]), engine::Color::FromHex(colours[1])});
}

// While a full jelly monster waits for its target the display dims around the board (the board draws
// over the display) and a hint asks for the target. The cover has no collider: taps reach the pieces.
void BuildJellyMonCover(engine::Scene& scene, engine::GameObject* root, UI_ThreeMatch& game) {
    constexpr engine::Vec2 kCoverSize{1400, 1400};
    constexpr float kCoverAlpha = 0.45f;
    constexpr int kCoverDepth = 0;
    constexpr int kCoverPanelDepth = 5;  // its own panel draws over the board, under the windows
    // Needed before the sprite lookups below, because a sprite is found by name among the loaded
    // atlases. When another screen has loaded it already, the call returns at once.
    uikit::LoadAtlas(windowkit::kAtlas);
    // Shifted down by 100, the 1400-unit square covers y from -800 to 600, still past the top of
    // the reference height at 568.
    game.m_Block = Ui(scene, "Block", root, {0, -100, 0});
    game.m_Block->AddComponent<engine::UIPanel>()->depth = kCoverPanelDepth;
    engine::UISprite* cover = uikit::AddSprite(game.m_Block, "win_dim", kCoverSize, kCoverDepth);
    cover->color = engine::Color{0.05f, 0.02f, 0.12f, 1};
    cover->alpha = kCoverAlpha;
    game.m_Block->SetActive(false);
    game.m_JellyMonText = Ui(scene, "JellyMonText", root, {0, 250, 0});
    // One panel above the cover, so the hint is not dimmed by it. It is a separate object from
    // m_Block: the two have to be shown and hidden one by one.
    game.m_JellyMonText->AddComponent<engine::UIPanel>()->depth = kCoverPanelDepth + 1;
    uikit::AddSprite(game.m_JellyMonText, "hud_pill", {620, 70}, 19, engine::UISprite::Type::Sliced);
    uikit::AddTextLabel(game.m_JellyMonText, kTextJellyMonDrop, 34, {600, 56}, 20, kBanner);
    game.m_JellyMonText->SetActive(false);
}

}  // namespace

const engine::Prefab& HudBuilder::MissionItemTemplate() {
    static const engine::Prefab prefab{"PF_GetMissionItem", [](engine::GameObject& root) {
                                           // The root is not made by MakeUiObject, so the layer is
                                           // set by hand; on another layer the UI camera would not
                                           // draw it.
                                           root.SetLayer(uikit::kUiLayer);
                                           uikit::AddSprite(&root, "", {70, 70}, kEffectDepth);
                                       }};
    return prefab;
}

const engine::Prefab& HudBuilder::ScoreTextTemplate() {
    static const engine::Prefab prefab{
        "PF_ScoreText", [](engine::GameObject& root) {
            root.SetLayer(uikit::kUiLayer);
            // One depth above the goal sprites, so points stay readable over them when both are in
            // the same panel.
            uikit::AddLabel(&root, 34, {160, 44}, kEffectDepth + 1, engine::Color::White());
        }};
    return prefab;
}

const engine::Prefab& HudBuilder::MoveWarningTemplate() {
    static const engine::Prefab prefab{
        "PF_MoveWarning", [](engine::GameObject& root) {
            root.SetLayer(uikit::kUiLayer);
            uikit::AddSprite(&root, "hud_warning", {460, 96}, kEffectDepth, engine::UISprite::Type::Sliced);
            uikit::AddTextLabel(uikit::MakeUiObject(root.scene(), "Text", &root), kTextFiveMoves, 44,
                                {420, 64}, kEffectDepth + 1, kBanner);
            // Added after the sprite and the text, since the effect collects the widgets to fade
            // when it is enabled. It also hands the object back by itself at the end.
            root.AddComponent<HudPopEffect>();
        }};
    return prefab;
}

UI_ThreeMatch* HudBuilder::Build(engine::Scene& scene, engine::GameObject* uiRoot) {
    uikit::LoadAtlas("Art/Hud");
    engine::GameObject* root = Ui(scene, "UI_ThreeMatch", uiRoot);
    auto* game = root->AddComponent<UI_ThreeMatch>();
    // The two points mark an area of 300 + 500 = 800 units in height. They hang under the root,
    // not under the display, so hiding the display leaves them alone.
    game->m_topPoint = Ui(scene, "TopPoint", root, {0, kTopPointY, 0});
    game->m_bottomPoint = Ui(scene, "BottomPoint", root, {0, kBottomPointY, 0});
    engine::GameObject* display = Ui(scene, "Display", root);
    game->m_threeMatchObject = display;

    engine::GameObject* top = Ui(scene, "TopBoard", display);
    // It writes the whole local position of TopBoard, x and z included, so layout offsets belong
    // on the children, like the plate's 446 below.
    top->AddComponent<AdsHightController>();  // the moves and goals sit under the top banner
    // Centred at 446 and 270 tall, the plate ends at 446 - 135 = 311, just above kTopPointY at
    // 300.
    uikit::AddSprite(Ui(scene, "Plate", top, {0, 446, 0}), "hud_top_board", {660, 270}, 0,
                     engine::UISprite::Type::Sliced);
    BuildMoves(scene, top, *game);
    BuildGoals(scene, top, *game);
    BuildBanners(scene, display, *game);
    BuildJellyMonCover(scene, display, *game);

    // A sibling of the display, so effects placed here stay visible when the display is switched
    // off.
    game->m_objPanel = Ui(scene, "EffectPanel", root);
    game->PF_GetMissionItem = &MissionItemTemplate();
    game->PF_ScoreText = &ScoreTextTemplate();
    game->PF_MoveWarning = &MoveWarningTemplate();
    return game;
}
