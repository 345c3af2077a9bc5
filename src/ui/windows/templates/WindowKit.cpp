/*
 * Supplies the pieces the window templates are put together from. Body prepares the root and
 * returns the object that the other helpers hang their widgets on and that the open and close
 * clips move. Presses given with a window pass through Gated before they reach their handler. The
 * depths are fixed here, from back to front: frame 0, inset 1, ribbon 2, sprites and title 3,
 * labels 4, button face 5, button text 6, close cross 7.
 */
#include "ui/windows/templates/WindowKit.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "foundation/startup/GameManager.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/anim/Banner.h"
#include "ui/windows/anim/Child.h"

namespace windowkit {

namespace {

const char* ButtonSprite(ButtonColour colour) {
    switch (colour) {
        case ButtonColour::Green:
            return "btn_green";
        case ButtonColour::Blue:
            return "btn_blue";
        case ButtonColour::Orange:
            return "btn_orange";
        case ButtonColour::Red:
            return "btn_red";
        case ButtonColour::Purple:
            return "btn_purple";
    }
    // Reached only by a value outside the enumeration, which then gets the green face.
    return "btn_green";
}

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    return uikit::MakeUiObject(parent->scene(), name, parent, at);
}

void Clickable(engine::GameObject* obj, engine::Vec2 size, std::function<void()> click) {
    // The collider gets the same size as the picture, so the press area matches what is drawn.
    obj->AddComponent<engine::BoxCollider>()->size = size;
    auto* button = obj->AddComponent<engine::UIButton>();
    button->pressedScale = 0.94f;
    button->onClick.push_back(std::move(click));
}

// Opening pop and closing move of the body, on an animator of the root; `flag` starts the close and
// `event` at its end finishes it.
void AddCloseAnimator(engine::GameObject& root, const std::string& flag, float seconds, float travel) {
    engine::AnimationClip open("Open", 0.18f);
    open.AddTrack(engine::AnimatedProperty::Scale, "Body").Key(0, 0.85f).Key(0.12f, 1.04f).Key(0.18f, 1);
    // The single key holds the body at y 0 while opening, which undoes the offset a finished close
    // leaves behind.
    open.AddTrack(engine::AnimatedProperty::PositionY, "Body").Key(0, 0);
    engine::AnimationClip close("Close", seconds);
    // A small move the other way comes before the exit. With 0.25 seconds and travel -1300, the
    // body rises to 52 at 0.075 seconds and then drops to -1300.
    close.AddTrack(engine::AnimatedProperty::PositionY, "Body")
        .Key(0, 0)
        .Key(seconds * 0.3f, -travel * 0.04f)
        .Key(seconds, travel);
    close.AddTrack(engine::AnimatedProperty::Scale, "Body").Key(0, 1);
    // Must match the name that Banner and Child pass to Bind; otherwise the clip would end without
    // running the waiting actions.
    close.AddEvent(seconds, "Popup_pop");
    auto* animator = root.AddComponent<engine::Animator>();
    animator->AddState("Open", std::move(open));
    animator->AddState("Close", std::move(close));
    // The flag has to be the one the closing component returns from CloseFlag, or the close would
    // never start.
    animator->AddTransition("Open", "Close", flag);
}

}  // namespace

// Call this first and once for each root. The clips address their target by the name "Body", so
// the name here and in AddCloseAnimator must stay the same.
engine::GameObject* Body(engine::GameObject& root) {
    uikit::LoadAtlas(kAtlas);
    root.SetLayer(uikit::kUiLayer);
    root.AddComponent<engine::UIPanel>();
    return Child(&root, "Body", {});
}

FrameParts Frame(engine::GameObject* body, engine::Vec2 size, float titleWidth) {
    // Swallows presses on the window's own area so nothing behind it reacts.
    engine::GameObject* frame = Child(body, "Frame", {});
    uikit::AddSprite(frame, "win_frame", size, 0, engine::UISprite::Type::Sliced);
    frame->AddComponent<engine::BoxCollider>()->size = size;
    // The ribbon is centred 6 units below the frame's top edge, so about half of it stands above
    // the frame; a height of 660 gives y 324.
    engine::GameObject* ribbon = Child(body, "Ribbon", {0, size.y / 2 - 6, 0});
    uikit::AddSprite(ribbon, "win_ribbon", {titleWidth, 84}, 2, engine::UISprite::Type::Sliced);
    engine::UILabel* title =
        uikit::AddLabel(Child(ribbon, "Title", {0, 6, 0}), 40, {titleWidth - 90, 56}, 3, kTitleInk);
    return {frame, title};
}

engine::UISprite* Inset(engine::GameObject* body, const std::string& name, engine::Vec3 at,
                        engine::Vec2 size) {
    return uikit::AddSprite(Child(body, name, at), "win_inset", size, 1, engine::UISprite::Type::Sliced);
}

engine::UILabel* Label(engine::GameObject* parent, const std::string& name, engine::Vec3 at, int fontSize,
                       engine::Vec2 size, engine::Color colour) {
    return uikit::AddLabel(Child(parent, name, at), fontSize, size, 4, colour);
}

engine::UILabel* TextLabel(engine::GameObject* parent, const std::string& name, engine::Vec3 at, int textId,
                           int fontSize, engine::Vec2 size, engine::Color colour) {
    return uikit::AddTextLabel(Child(parent, name, at), textId, fontSize, size, 4, colour);
}

engine::UISprite* Sprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                         engine::Vec3 at, engine::Vec2 size) {
    return uikit::AddSprite(Child(parent, name, at), sprite, size, 3);
}

// Wraps a handler so that touch and window state are checked at the press, not when the window is
// built. The press is dropped while IsTouch is off or the window is not accepting. Without a
// GameManager the first check is skipped.
std::function<void()> Gated(BaseWindow* window, std::function<void()> handler) {
    engine::Ref<BaseWindow> ref(window);
    return [ref, handler = std::move(handler)] {
        const GameManager* gm = GameManager::Instance();
        if (gm && !gm->IsTouch)
            return;
        BaseWindow* w = ref.Get();
        if (w && !w->IsAccepting())
            return;
        handler();
    };
}

ButtonParts Button(engine::GameObject* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                   ButtonColour colour, int textId, BaseWindow* window, std::function<void()> handler) {
    engine::GameObject* obj = Child(parent, name, at);
    uikit::AddSprite(obj, ButtonSprite(colour), size, 5, engine::UISprite::Type::Sliced);
    Clickable(obj, size, Gated(window, std::move(handler)));
    engine::GameObject* label = Child(obj, "Text", {0, 4, 0});
    // Leaves a margin of 14 at the sides and 11 above and below: a 230 by 88 button gets a text
    // area of 202 by 66. A negative text id selects the plain label.
    const engine::Vec2 textSize{size.x - 28, size.y - 22};
    engine::UILabel* text = textId >= 0 ? uikit::AddTextLabel(label, textId, 32, textSize, 6, kButtonInk)
                                        : uikit::AddLabel(label, 32, textSize, 6, kButtonInk);
    return {obj, text};
}

void Clickable(engine::GameObject* obj, engine::Vec2 size, BaseWindow* window,
               std::function<void()> handler) {
    Clickable(obj, size, Gated(window, std::move(handler)));
}

void CloseButton(engine::GameObject* parent, engine::Vec3 at, BaseWindow* window,
                 std::function<void()> handler) {
    engine::GameObject* obj = Child(parent, "Close", at);
    uikit::AddSprite(obj, "btn_close", {72, 72}, 7);
    Clickable(obj, {72, 72}, Gated(window, std::move(handler)));
}

void AddDropClose(engine::GameObject& root, float seconds) {
    // The animator is added before Banner, whose Awake looks for it on the same object. Negative
    // travel moves the body down.
    AddCloseAnimator(root, "TO_BOTTOM", seconds, -1300);
    root.AddComponent<Banner>();
}

void AddLiftClose(engine::GameObject& root, float seconds) {
    AddCloseAnimator(root, "TO_TOP", seconds, 1300);
    // The leading colons pick the component class; a bare Child here would mean the helper
    // function above.
    root.AddComponent<::Child>();
}

}  // namespace windowkit
