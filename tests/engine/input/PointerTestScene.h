#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// A 1080 x 1920 headless engine whose cameras show one world unit per pixel with world (0, 0) at the
// screen centre, and helpers that inject pointer events in lower-left screen pixels.
class PointerTestScene {
  public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    Camera* AddCamera(const std::string& name, float depth, uint32_t mask = 0xFFFFFFFFu) {
        auto* go = scene.CreateGameObject(name);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = backend->Height() * 0.5f;
        cam->depth = depth;
        cam->cullingMask = mask;
        return cam;
    }
    // A collider of the given size centred on a fresh object at a world point.
    BoxCollider* AddBox(const std::string& name, Vec3 world, Vec2 size, GameObject* parent = nullptr) {
        auto* go = scene.CreateGameObject(name, parent);
        go->transform().SetPosition(world);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }

    // Screen pixels (lower-left origin) of a world point seen by the default cameras.
    static Vec2 ScreenOf(Vec2 world) { return {kWidth * 0.5f + world.x, kHeight * 0.5f + world.y}; }

    void Inject(BackendEvent::Type type, Vec2 screen, int pointer = 0) {
        BackendEvent e;
        e.type = type;
        e.x = static_cast<int>(screen.x);
        e.y = backend->Height() - static_cast<int>(screen.y);  // the device reports y down
        e.pointerId = pointer;
        backend->Inject(e);
    }
    // Injects at a world point and runs one frame.
    void Down(Vec2 world, int pointer = 0) { Send(BackendEvent::Type::PointerDown, world, pointer); }
    void Move(Vec2 world, int pointer = 0) { Send(BackendEvent::Type::PointerMove, world, pointer); }
    void Up(Vec2 world, int pointer = 0) { Send(BackendEvent::Type::PointerUp, world, pointer); }
    void Tap(Vec2 world) {
        Down(world);
        Up(world);
    }

    std::unique_ptr<HeadlessBackend> owned = std::make_unique<HeadlessBackend>(kWidth, kHeight);
    HeadlessBackend* backend = owned.get();
    Engine eng{std::move(owned)};
    Scene& scene = eng.CreateEmptyScene("pointer-test");

  private:
    void Send(BackendEvent::Type type, Vec2 world, int pointer) {
        Inject(type, ScreenOf(world), pointer);
        eng.Step();
    }
};

// Writes every pointer hook it receives as "<tag>.<hook>".
class PointerJournal : public Component {
  public:
    PointerJournal(std::vector<std::string>& lines, std::string tag)
        : m_lines(lines), m_tag(std::move(tag)) {}
    void OnPointerDown(const PointerEvent& e) override { Add("down", e); }
    void OnPointerEnter(const PointerEvent& e) override { Add("enter", e); }
    void OnPointerExit(const PointerEvent& e) override { Add("exit", e); }
    void OnPointerDrag(const PointerEvent& e) override { Add("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Add("up", e); }
    void OnClick(const PointerEvent& e) override { Add("click", e); }
    PointerEvent last;

  private:
    void Add(const char* hook, const PointerEvent& e) {
        m_lines.push_back(m_tag + "." + hook);
        last = e;
    }
    std::vector<std::string>& m_lines;
    std::string m_tag;
};

}  // namespace engine::testing
