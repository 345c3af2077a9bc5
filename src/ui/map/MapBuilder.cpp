/*
 * Builds the title screen, the world map and the loading veil, and stores their widgets in the
 * components that run them. BuildWorldMap puts together the background, the scrolling rows of
 * stages, the wallet bar, the bottom bar and the menu, and leaves the rows out when it gets no
 * stage manager. Panel depths rise from 1 for the map to 40 for the veil, which settles what
 * covers what. Click handlers hold plain pointers to components of the same screen, so they must
 * not outlive it. Only BuildWorldMap loads an atlas; the art of the other two has to be loaded
 * beforehand.
 */
#include "ui/map/MapBuilder.h"

#include <string>

#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/scroll/UIDragScrollView.h"
#include "engine/ui/scroll/UIScrollView.h"
#include "engine/ui/scroll/UIWrapContent.h"
#include "ui/StageItemManager.h"
#include "ui/UI_Main.h"
#include "ui/WorldMapUI.h"
#include "ui/kit/UiKit.h"
#include "ui/map/MapPulse.h"
#include "ui/map/StageItem.h"
#include "ui/map/StageItemLien.h"
#include "ui/map/UI_WorldMap.h"
#include "ui/menu/Loading.h"
#include "ui/menu/MenuManager.h"

namespace mapui {

namespace {

// Text ids of the table.
constexpr int kTextTapToStart = 350;
constexpr int kTextReserveCoinBox = 360;
constexpr int kTextStarExchange = 361;
constexpr int kTextRemoveAds = 2;
constexpr int kTextShop = 129;
constexpr int kTextFree = 355;

// 1136 * 9 / 16 = 639, rounded up.
constexpr float kWidth = 640;        // reference width of a 16:9 screen
constexpr float kTopBarY = 510;      // centre of the wallet bar
constexpr float kViewTop = 450;      // the map shows below the bar
constexpr float kViewBottom = -452;  // the shop and offers bar below it
constexpr float kBottomBarY = -518;
constexpr int kRowHeight = 200;   // of a row of stage buttons
// The view is 450 + 452 = 902 units tall, so at most 6 rows of 200 can touch it at once; 8 leave
// two to spare for recycling.
constexpr int kRecycledRows = 8;  // rows that cover the view and a margin
constexpr int kButtonsPerRow = 4;
constexpr int kStarsPerButton = 3;
constexpr int kTurnDots = 7;                        // path stones round the turn to the next row
constexpr engine::Vec2 kBackgroundSize{720, 1700};  // covers the tallest phone screens
constexpr float kMenuX = 262;                       // the menu stands right, above the bottom bar
constexpr float kMenuY = -372;
constexpr float kMenuButton = 84;
constexpr int kLoadingDepth = 40;  // over the screens and the windows

const engine::Color kInk = engine::Color::FromHex(0x3B1F5E);
const engine::Color kCaption = engine::Color::FromHex(0xFFE08A);
const engine::Color kShadow = engine::Color{0.15f, 0.05f, 0.25f, 0.75f};

engine::GameObject* Ui(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                       engine::Vec3 at = {}) {
    return uikit::MakeUiObject(scene, name, parent, at);
}

// A number with a soft drop shadow, readable on any disc colour.
engine::UILabel* ShadowedLabel(engine::Scene& scene, engine::GameObject* parent, int fontSize,
                               engine::Vec2 size, int depth, engine::Color colour, engine::UILabel** shadow) {
    *shadow = uikit::AddLabel(Ui(scene, "Shadow", parent, {2, -3, 0}), fontSize, size, depth, kShadow);
    return uikit::AddLabel(Ui(scene, "Value", parent), fontSize, size, depth + 1, colour);
}

// Makes an object pressable. The touch area is given apart from the sprite's size, so a small icon
// can have a larger one; the handler is moved into the button, which then owns it.
void OnClick(engine::GameObject* go, engine::Vec2 size, std::function<void()> click) {
    go->AddComponent<engine::BoxCollider>()->size = size;
    auto* button = go->AddComponent<engine::UIButton>();
    button->pressedScale = 0.92f;
    button->onClick.push_back(std::move(click));
}

// ---- title ----

engine::GameObject* Background(engine::Scene& scene, engine::GameObject* root, const char* sprite) {
    // Depth -10 keeps the picture behind the widgets that share its panel, whose depths start at
    // 0.
    engine::GameObject* bg = Ui(scene, "Background", root);
    uikit::AddSprite(bg, sprite, kBackgroundSize, -10);
    return bg;
}

// ---- stage map ----

StageItem* BuildStageButton(engine::Scene& scene, engine::GameObject* row, int i) {
    // The parts stack by depth: glow 1, disc and locked cover 2, number 4 and 5, stars 5 and 6,
    // lock and gold box 7. The disc and the cover share a depth, so nothing orders them and only
    // one should show at a time.
    engine::GameObject* go = Ui(scene, "Stage" + std::to_string(i), row);
    auto* item = go->AddComponent<StageItem>();
    item->m_backAtlasName = {"map_node_0", "map_node_1", "map_node_2", "map_node_3", "map_node_4"};

    item->m_Select = Ui(scene, "Select", go);
    uikit::AddSprite(item->m_Select, "map_node_glow", {168, 168}, 1);
    item->m_Back = Ui(scene, "Back", go);
    item->m_BackSprite = uikit::AddSprite(item->m_Back, "map_node_0", {104, 104}, 2);
    item->m_Cover = Ui(scene, "Cover", go);
    uikit::AddSprite(item->m_Cover, "map_node_locked", {98, 98}, 2);
    uikit::AddSprite(Ui(scene, "Lock", item->m_Cover, {36, -30, 0}), "map_lock", {40, 40}, 7);
    engine::GameObject* number = Ui(scene, "Number", go, {0, 4, 0});
    item->m_StageNum =
        ShadowedLabel(scene, number, 40, {104, 52}, 4, engine::Color::White(), &item->m_StageNumShadow);

    item->m_StarObj = Ui(scene, "StarMarks", go, {0, -62, 0});
    for (int s = 0; s < kStarsPerButton; ++s) {
        // Gives -30, 0 and 30 for the three stars; being 32 wide, neighbours overlap by 2 units.
        const float x = static_cast<float>(s - 1) * 30;
        const float y = s == 1 ? -6.f : 0.f;  // the middle star sits lower: a smile of stars
        engine::GameObject* slot = Ui(scene, "Slot" + std::to_string(s), item->m_StarObj, {x, y, 0});
        uikit::AddSprite(slot, "map_star_empty", {32, 32}, 5);
        // The lit star lies one depth above its empty slot, so hiding it uncovers the empty one.
        // The list runs from left to right.
        item->m_Stars.push_back(uikit::AddSprite(Ui(scene, "Star", slot), "map_star", {32, 32}, 6));
    }
    item->m_GoldBox = Ui(scene, "GoldBox", go, {44, 40, 0});
    uikit::AddSprite(item->m_GoldBox, "map_goldbox", {50, 44}, 7);
    item->m_GoldBox->SetActive(false);

    // The component sits on the same object as the button, so the captured pointer lives as long
    // as the handler.
    OnClick(go, {104, 104}, [item] { item->OnStageStartButtonClick(); });
    go->AddComponent<engine::UIDragScrollView>();  // dragging a button scrolls the map
    return item;
}

// A row of buttons with the dots of the path between them, and a bit of scenery beside the turn.
StageItemLien* BuildRow(engine::Scene& scene, engine::GameObject* parent, int r) {
    engine::GameObject* go = Ui(scene, "Row" + std::to_string(r), parent);
    auto* row = go->AddComponent<StageItemLien>();
    row->m_rowHeight = kRowHeight;
    row->m_dotsPerGap = 1;  // the buttons stand close: one stone between neighbours
    // Four buttons have three gaps, so a row gets 1 * 3 + 7 = 10 stones.
    const int dots = row->m_dotsPerGap * (kButtonsPerRow - 1) + kTurnDots;
    // Stones and buttons are all created at the row's origin and get no position here. Depth 0
    // keeps the stones under the buttons.
    for (int d = 0; d < dots; ++d)
        row->m_PathDots.push_back(
            uikit::AddSprite(Ui(scene, "Dot" + std::to_string(d), go), "map_dot", {26, 26}, 0));
    for (int i = 0; i < kButtonsPerRow; ++i)
        row->Items.push_back(BuildStageButton(scene, go, i));
    return row;
}

engine::GameObject* BuildMarker(engine::Scene& scene, engine::GameObject* parent) {
    engine::GameObject* marker = Ui(scene, "MyCharacter", parent);
    // The bob moves this child and not the marker, so the marker itself can be put on any button
    // without the endless tween pulling it back.
    engine::GameObject* pin = Ui(scene, "Pin", marker, {0, 78, 0});
    uikit::AddSprite(pin, "map_marker", {60, 76}, 9);
    // A slow bob so the eye finds it.
    engine::Tweens::LocalMoveY(pin, 88, 0.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(pin);
    // Hidden until it has a stage button to stand on.
    marker->SetActive(false);
    return marker;
}

void BuildMapList(engine::Scene& scene, engine::GameObject* root, StageItemManager* stages) {
    const float height = kViewTop - kViewBottom;
    // The view's centre is at (450 - 452) / 2 = -1. The clip rectangle below is relative to it:
    // -451 to 451 there is -452 to 450 on the screen.
    engine::GameObject* view = Ui(scene, "ScrollView", root, {0, (kViewTop + kViewBottom) * 0.5f, 0});
    auto* panel = view->AddComponent<engine::UIPanel>();
    panel->depth = 1;
    panel->clipping = true;
    panel->clipRect = {-kWidth * 0.5f, -height * 0.5f, kWidth, height};
    auto* scroll = view->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    // Gives the space between the buttons something to touch; the buttons have colliders of their
    // own.
    view->AddComponent<engine::BoxCollider>()->size = {kWidth, height};

    engine::GameObject* content = Ui(scene, "WrapContent", view);
    auto* wrap = content->AddComponent<engine::UIWrapContent>();
    // Must equal the height given to the rows, or recycled rows would overlap or leave gaps; both
    // come from kRowHeight.
    wrap->itemSize = kRowHeight;
    wrap->cullContent = false;
    for (int r = 0; r < kRecycledRows; ++r)
        stages->m_NewStageItemLiens.push_back(BuildRow(scene, content, r));
    stages->m_WrapContent = wrap;
    // This is the object with the panel and the scroll view, not the content inside it.
    stages->m_SpringPnael = view;
    // Not under the wrap content, whose every child is a row; it moves onto the newest stage's button.
    stages->m_MyCharacter = BuildMarker(scene, view);
}

// One wallet counter: a pill with an icon on its left and the value, a caption below when given.
engine::UILabel* Counter(engine::Scene& scene, engine::GameObject* bar, const char* name, float x,
                         const char* icon, int caption, engine::GameObject** box) {
    engine::GameObject* go = Ui(scene, name, bar, {x, 8, 0});
    uikit::AddSprite(go, "map_counter", {176, 54}, 1, engine::UISprite::Type::Sliced);
    // BuildTopBar looks this child up by the name Icon to add the pulse, so the two names must
    // stay the same. At -82 it straddles the pill's left edge at -88.
    uikit::AddSprite(Ui(scene, "Icon", go, {-82, 2, 0}), icon, {62, 62}, 3);
    engine::UILabel* value =
        uikit::AddLabel(Ui(scene, "Value", go, {12, 0, 0}), 30, {130, 44}, 3, engine::Color::White());
    // Text id 0 stands for no caption, so a counter cannot show the text with that id.
    if (caption)
        uikit::AddTextLabel(Ui(scene, "Caption", go, {0, -44, 0}), caption, 20, {190, 26}, 3, kCaption);
    // The out pointer is optional and gives the caller the pill itself, for clicks and for more
    // children.
    if (box)
        *box = go;
    return value;
}

// A round side button with an icon and a caption.
engine::GameObject* SideButton(engine::Scene& scene, engine::GameObject* parent, const char* name,
                               engine::Vec3 at, const char* icon, int caption, std::function<void()> click) {
    engine::GameObject* go = Ui(scene, name, parent, at);
    // The icon sits on the button object itself, not on a child; BuildSideButtons relies on this
    // when it fetches the sprite from the returned object.
    uikit::AddSprite(go, icon, {84, 84}, 2);
    if (caption)
        uikit::AddTextLabel(Ui(scene, "Caption", go, {0, -48, 0}), caption, 20, {150, 26}, 4,
                            engine::Color::White());
    OnClick(go, {84, 84}, std::move(click));
    return go;
}

void BuildTopBar(engine::Scene& scene, WorldMapUI* bar) {
    engine::GameObject* top = &bar->gameObject();
    // Moves the object that carries WorldMapUI, so the positions in this function count from the
    // bar's centre at 510.
    top->transform().SetLocalPosition({0, kTopBarY, 0});
    auto* panel = top->AddComponent<engine::UIPanel>();
    panel->depth = 5;
    // Centred at 510 + 30 = 540 and 200 tall, it reaches down to 440, 10 units over the top edge
    // of the map view. The 40 extra units of width hide its ends beyond the screen's sides.
    uikit::AddSprite(Ui(scene, "Back", top, {0, 30, 0}), "map_topbar", {kWidth + 40, 200}, 0,
                     engine::UISprite::Type::Sliced);

    engine::GameObject* coins = nullptr;
    engine::GameObject* stars = nullptr;
    engine::GameObject* reserve = nullptr;
    // At 206 apart and 176 wide, the pills leave 30 units between them, into which the icons
    // reach.
    bar->m_myCoin = Counter(scene, top, "Coins", -206, "map_coin", 0, &coins);
    bar->m_myStar = Counter(scene, top, "Stars", 0, "map_star_big", kTextStarExchange, &stars);
    bar->m_reservesCoin = Counter(scene, top, "Reserve", 206, "map_piggy", kTextReserveCoinBox, &reserve);

    engine::GameObject* plus = Ui(scene, "CoinPlus", coins, {78, 0, 0});
    uikit::AddSprite(plus, "map_plus", {40, 40}, 4);
    // The touch area of 52 is larger than the 40-unit plus. On the coin counter only the plus
    // reacts, while the stars and reserve counters react over their whole pill.
    OnClick(plus, {52, 52}, [bar] { bar->OnClickCoinPlus(); });
    OnClick(stars, {176, 54}, [bar] { bar->OnClickExchangesStar(); });
    OnClick(reserve, {176, 54}, [bar] { bar->OnClickReservesCoin(); });
    // The pulse goes on the icon alone, so the pill and its number keep still.
    bar->m_statGiftTween = stars->transform().Find("Icon")->gameObject().AddComponent<MapPulse>();
    bar->m_reserveGoinTween = reserve->transform().Find("Icon")->gameObject().AddComponent<MapPulse>();

    // The coin flight shown before a count-up: a big coin over the counter.
    bar->m_coinAniSprite = Ui(scene, "CoinFlight", coins, {-82, -70, 0});
    uikit::AddSprite(bar->m_coinAniSprite, "map_coin", {96, 96}, 8);
    bar->m_coinAniSprite->SetActive(false);
}

void BuildSideButtons(engine::Scene& scene, engine::GameObject* root, WorldMapUI* bar) {
    engine::GameObject* side = Ui(scene, "BottomBar", root, {0, kBottomBarY, 0});
    side->AddComponent<engine::UIPanel>()->depth = 4;
    // Centred at -518 - 34 = -552 and 200 tall, its top edge is at -452, exactly where the map
    // view ends. Change it together with kViewBottom.
    uikit::AddSprite(Ui(scene, "Back", side, {0, -34, 0}), "map_bottombar", {kWidth + 40, 200}, 0,
                     engine::UISprite::Type::Sliced);

    engine::GameObject* free = SideButton(scene, side, "FreeCoin", {-220, 24, 0}, "map_adcoin", kTextFree,
                                          [bar] { bar->freecoinclick(); });
    // Finds the icon because SideButton puts it on the object it returns.
    bar->m_adCoinSprite = free->GetComponent<engine::UISprite>();
    bar->m_adCoinTween = free->AddComponent<MapPulse>();
    engine::GameObject* cool = Ui(scene, "CoolTime", free, {0, 0, 0});
    bar->m_adCoinCoolTime = uikit::AddLabel(cool, 26, {90, 34}, 5, engine::Color::White());
    // Only the label is kept in a field, so showing the countdown means switching on the label's
    // own object.
    cool->SetActive(false);

    // Runs the same handler as the plus on the coin counter.
    engine::GameObject* shop =
        SideButton(scene, side, "Shop", {0, 24, 0}, "map_shop", kTextShop, [bar] { bar->OnClickCoinPlus(); });
    // A child of the shop button, so it follows the button's press scale, while its own pulse
    // leaves the button still.
    bar->m_shopEventIcon = Ui(scene, "Sale", shop, {32, 36, 0});
    uikit::AddSprite(bar->m_shopEventIcon, "map_sale", {48, 48}, 5);
    bar->m_shopIconTween = bar->m_shopEventIcon->AddComponent<MapPulse>();
    bar->m_shopEventIcon->SetActive(false);

    // The whole object is kept, so icon, caption and touch area can be hidden in one step.
    bar->m_adRemoveBtn = SideButton(scene, side, "AdRemove", {220, 24, 0}, "map_noads", kTextRemoveAds,
                                    [bar] { bar->OnClickAdRmove(); });
}

// The fold-out menu on the right above the bottom bar; its buttons rise out of the menu button.
void BuildMenu(engine::Scene& scene, engine::GameObject* root) {
    engine::GameObject* go = Ui(scene, "MenuManager", root, {kMenuX, kMenuY, 0});
    go->AddComponent<engine::UIPanel>()->depth = 6;
    auto* menu = go->AddComponent<MenuManager>();
    struct Option {
        const char* name;
        const char* icon;
        void (MenuManager::*click)();
    };
    // The order matters: the loop below gives marks to the first two entries, so music and sound
    // must stay in front.
    const Option options[] = {
        {"Music", "map_music", &MenuManager::BGSoundSetting},
        {"Sound", "map_sound", &MenuManager::EffectSoundSetting},
        {"Option", "map_gear", &MenuManager::OpenOptionPopup},
        {"Start", "map_play", &MenuManager::StartBtn},
        {"Exit", "map_exit", &MenuManager::OnExitClick},
    };
    for (const Option& o : options) {
        // No position is given, so the options start stacked at the menu's origin, under the menu
        // button.
        engine::GameObject* button = Ui(scene, o.name, go);
        uikit::AddSprite(button, o.icon, {kMenuButton, kMenuButton}, 1);
        // The member pointer is copied into the handler, because the array and the loop's
        // reference are gone once this function returns.
        OnClick(button, {kMenuButton, kMenuButton}, [menu, click = o.click] { (menu->*click)(); });
        menu->m_OptionObjs.push_back(button);
        // Tested after the push, so the size is 1 for music and 2 for sound.
        if (menu->m_OptionObjs.size() <= 2) {  // music and sound: an on and an off mark each
            engine::GameObject* off = Ui(scene, "Off", button);
            uikit::AddSprite(off, "map_off", {kMenuButton, kMenuButton}, 2);
            menu->m_OptionCoverObjs.push_back(off);
            // The on mark has no sprite; it is an empty object to switch, which keeps both lists
            // the same length and in the same order.
            menu->m_OptionCoverObjs2.push_back(Ui(scene, "On", button));
        }
    }
    // Over the folded buttons, so a press on the stack opens the menu.
    engine::GameObject* open = Ui(scene, "MenuButton", go);
    // Depth 3 lies above the option icons at 1 and their off marks at 2.
    uikit::AddSprite(open, "map_menu", {kMenuButton, kMenuButton}, 3);
    OnClick(open, {kMenuButton, kMenuButton}, [menu] { menu->moveToOption(); });
}

}  // namespace

Loading* BuildLoading(engine::Scene& scene, engine::GameObject* uiRoot) {
    engine::GameObject* go = Ui(scene, "Loading", uiRoot);
    auto* loading = go->AddComponent<Loading>();
    // The visible part is a child, so it can be switched off while the Loading component on the
    // parent stays active.
    loading->root = Ui(scene, "Root", go);
    loading->root->AddComponent<engine::UIPanel>()->depth = kLoadingDepth;
    uikit::AddSprite(loading->root, "win_dim", kBackgroundSize, 0);
    // The veil takes every press while a save runs.
    loading->root->AddComponent<engine::BoxCollider>()->size = kBackgroundSize;
    loading->loading1 = Ui(scene, "Spinner", loading->root);
    uikit::AddSprite(loading->loading1, "map_gear", {120, 120}, 1);
    // A full turn in 1.2 seconds ends at the angle it began with, so with linear speed the restart
    // cannot be seen. Beyond360 is needed because a plain rotation to -360 is the same as staying
    // at 0.
    engine::Tweens::LocalRotate(loading->loading1, {0, 0, -360}, 1.2f, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetLink(loading->loading1);
    return loading;
}

UI_Main* BuildTitle(engine::Scene& scene, engine::GameObject* uiRoot) {
    engine::GameObject* root = Ui(scene, "UI_Main", uiRoot);
    auto* title = root->AddComponent<UI_Main>();
    Background(scene, root, "title_bg");
    uikit::AddSprite(Ui(scene, "TitleLogo", root, {0, 200, 0}), "title_logo", {640, 338}, 0);

    // The loading group stays on the screen's bottom edge whatever the screen's shape.
    engine::GameObject* bottom = Ui(scene, "Bottom_Anchor", root);
    auto* anchor = bottom->AddComponent<engine::UIAnchor>();
    anchor->target = engine::UIAnchor::Target::Screen;
    // Keeps the group 168 units above the bottom edge; the bar and the text below are placed
    // relative to this point.
    anchor->PinTo(engine::UIPivot::Bottom, {0, 168});
    title->Bottom_Anchor = anchor;

    engine::GameObject* barBg = Ui(scene, "LoadingBarBg", bottom);
    uikit::AddSprite(barBg, "loading_bar_bg", {520, 44}, 1, engine::UISprite::Type::Sliced);
    engine::GameObject* bar = Ui(scene, "LoadingBar", barBg);
    // The fill is 500 by 26 inside a 520 by 44 frame, which leaves a rim of 10 units at the sides
    // and 9 above and below.
    engine::UISprite* fill =
        uikit::AddSprite(bar, "loading_bar_fill", {500, 26}, 2, engine::UISprite::Type::Filled);
    fill->fillDirection = engine::UISprite::FillDirection::Horizontal;
    // Filled sprites draw the share given here, so the bar starts empty and grows without changing
    // its size.
    fill->fillAmount = 0;

    engine::GameObject* text = Ui(scene, "ProgressText", bottom, {0, 60, 0});
    uikit::AddTextLabel(text, kTextTapToStart, 40, {520, 60}, 3, kInk);
    // The text and the bar both start hidden, so the title opens with just the logo over the
    // background.
    text->SetActive(false);

    title->Progress_bar = fill;
    title->Progress_barbg = barBg;
    title->Porcess_txt = text;
    title->m_MaxProcess = 6;  // the bar fills over the six advances of a normal start
    barBg->SetActive(false);  // shown when loading starts
    return title;
}

UI_WorldMap* BuildWorldMap(engine::Scene& scene, engine::GameObject* uiRoot, StageItemManager* stages) {
    // Has to come first, since the builders below look their sprites up by name.
    uikit::LoadAtlas("Art/Map");
    engine::GameObject* root = Ui(scene, "UI_WorldMap", uiRoot);
    auto* map = root->AddComponent<UI_WorldMap>();
    Background(scene, root, "map_bg");
    if (stages)
        BuildMapList(scene, root, stages);
    // Both bars fill fields of this one component, so it is made before them. The bottom bar still
    // hangs under the root, because BuildTopBar moves this object up to the wallet's place.
    auto* bar = Ui(scene, "WorldMapUI", root)->AddComponent<WorldMapUI>();
    BuildTopBar(scene, bar);
    BuildSideButtons(scene, root, bar);
    BuildMenu(scene, root);
    return map;
}

}  // namespace mapui
