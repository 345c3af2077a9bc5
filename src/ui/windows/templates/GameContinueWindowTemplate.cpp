/*
 * Builds the window that offers further play for coins. Build adds the window component first,
 * because the press handlers and the stored widget pointers need it, then hangs the widgets under
 * the body. Widgets whose content or visibility changes later are kept in the component's fields.
 * Registration only ties Build to the window's path; the widgets are made when a root is filled.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/GameContinueWindow.h"
#include "ui/windows/WindowTemplates.h"
#include "ui/windows/templates/WindowKit.h"
#include "ui/windows/templates/WindowTemplateList.h"

namespace windowtemplates {

namespace {

constexpr int kTextFree = 355;
constexpr engine::Vec2 kFrame{580, 660};
constexpr float kCloseSeconds = 0.25f;

// The picture of one offer: five moves (or five more time-bomb counts) and its bonus pieces.
engine::GameObject* OfferPicture(engine::GameObject* parent, int type) {
    engine::GameObject* picture =
        uikit::MakeUiObject(parent->scene(), "Offer" + std::to_string(type), parent);
    // Types 0 to 2 offer moves and 3 to 5 time-bomb counts; the remainder gives the number of
    // bonus pieces. Type 5 is a time bomb with bonus 2: the width is 450, the main picture sits at
    // x -150 and the bonuses at 0 and 150, so the row stays centred.
    const bool timeBomb = type >= 3;
    const int bonus = type % 3;  // 0 none, 1 a bomb, 2 a bomb and a rainbow piece
    const float width = 150.0f * static_cast<float>(bonus + 1);
    float x = -width / 2 + 75;
    windowkit::Sprite(picture, "Main", timeBomb ? "icon_timebomb" : "icon_moves", {x, 10, 0}, {110, 110});
    windowkit::Label(picture, "Plus", {x + 52, -44, 0}, 38, {90, 50}, windowkit::kInk)->text = "+5";
    const char* bonusIcons[] = {"icon_bomb", "icon_rainbow"};
    for (int i = 0; i < bonus; ++i) {
        x += 150;
        // The plus sign stands halfway between two pictures, 75 back from the one about to be
        // added.
        windowkit::Label(picture, "And" + std::to_string(i), {x - 75, 10, 0}, 40, {40, 50}, windowkit::kInk)
            ->text = "+";
        windowkit::Sprite(picture, "Bonus" + std::to_string(i), bonusIcons[i], {x, 10, 0}, {100, 100});
    }
    // The six pictures share one spot, so they start hidden and the window shows the one it needs.
    picture->SetActive(false);
    return picture;
}

void Build(engine::GameObject& root) {
    auto* window = root.AddComponent<GameContinueWindow>();
    engine::GameObject* body = windowkit::Body(root);
    window->m_title = windowkit::Frame(body, kFrame).title;
    windowkit::CloseButton(body, {kFrame.x / 2 - 34, kFrame.y / 2 - 34, 0}, window,
                           [window] { window->Click_EndGame(); });
    window->m_infoTxt = windowkit::Label(body, "Info", {0, 200, 0}, 26, {480, 96}, windowkit::kInk);

    windowkit::Inset(body, "Offer", {0, 52, 0}, {500, 176});
    engine::GameObject* pictures = uikit::MakeUiObject(root.scene(), "Pictures", body, {0, 52, 0});
    // Pictures are added in type order, so an index into m_continueList is the offer type.
    for (int type = 0; type < 6; ++type)
        window->m_continueList.push_back(OfferPicture(pictures, type));
    window->m_freeContinue = windowkit::Sprite(body, "FreeBadge", "badge_free", {200, 130, 0}, {120, 120});
    windowkit::TextLabel(&window->m_freeContinue->gameObject(), "Text", {0, 2, 0}, kTextFree, 28, {90, 40},
                         engine::Color::White());
    window->m_freeContinue->gameObject().transform().SetLocalEulerAngles({0, 0, -12});

    // Price: the coins the continue costs, or "FREE".
    window->m_continuGold = uikit::MakeUiObject(root.scene(), "Price", body, {0, -76, 0});
    windowkit::Sprite(window->m_continuGold, "Coin", "gold_01", {-70, 0, 0}, {56, 56});
    window->m_continueGoldLabel =
        windowkit::Label(window->m_continuGold, "Value", {30, 0, 0}, 40, {160, 52}, windowkit::kInk);

    // The player's coins; the label's parent is the group the window shows and hides.
    engine::GameObject* coins = uikit::MakeUiObject(root.scene(), "MyCoins", body, {0, -140, 0});
    windowkit::Inset(coins, "Back", {}, {240, 52});
    windowkit::Sprite(coins, "Coin", "gold_01", {-90, 0, 0}, {40, 40});
    window->m_nowgold = windowkit::Label(coins, "Value", {16, 0, 0}, 28, {170, 40}, windowkit::kInk);

    // Text id -1 makes a label without a text id, and the window keeps it to set the wording.
    // Giving up runs the same handler as the corner cross.
    window->m_Endgame =
        windowkit::Button(body, "GiveUp", {-130, -240, 0}, {230, 88}, windowkit::ButtonColour::Red, -1,
                          window, [window] { window->Click_EndGame(); })
            .text;
    window->m_keepPlay =
        windowkit::Button(body, "Continue", {130, -240, 0}, {230, 88}, windowkit::ButtonColour::Green, -1,
                          window, [window] { window->Click_Continue(); })
            .text;
    windowkit::AddLiftClose(root, kCloseSeconds);
}

}  // namespace

void RegisterGameContinueWindow() {
    WindowTemplates::Register(WindowTemplatePath(WindowIds::game_continue_window), Build);
}

}  // namespace windowtemplates
