#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FontStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace engine::test {

// An engine with one scene and one camera at the origin. With the default 1000 x 1000 screen and
// orthographic size 5 a world unit is 100 pixels and world (0, 0) is pixel (500, 500).
struct RenderTestScene {
    explicit RenderTestScene(std::unique_ptr<Backend> backend = std::make_unique<HeadlessBackend>(1000, 1000))
        : backendPtr(backend.get()), eng(std::move(backend)), scene(eng.CreateEmptyScene("render")) {
        GameObject* go = scene.CreateGameObject("camera");
        go->transform().SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = {0, 0, 1, 1};
    }
    ~RenderTestScene() {
        // The stores are process-wide; leave them empty for the next test.
        FontStore::Clear();
        SpriteStore::Clear();
        TextureStore::Clear();
    }

    // A plain sprite of `px` x `px` pixels at 100 pixels per unit, untextured unless a texture is given.
    static const Sprite* Square(const std::string& name, float px = 100, TextureId texture = 0) {
        Sprite s;
        s.name = name;
        s.texture = texture;
        s.sizePixels = {px, px};
        return SpriteStore::Add(s);
    }

    SpriteRenderer* AddSprite(const std::string& name, Color color, Vec3 position, int sortingOrder = 0,
                              const Sprite* sprite = nullptr) {
        GameObject* go = scene.CreateGameObject(name);
        go->transform().SetPosition(position);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprite ? sprite : Square("square");
        r->color = color;
        r->sortingOrder = sortingOrder;
        return r;
    }

    const DrawList& Frame() {
        eng.Step();
        return eng.render().LastFrame();
    }

    // The colour of each quad in the order drawn (first vertex of every four).
    std::vector<Color> QuadColors() {
        const DrawList& f = Frame();
        std::vector<Color> out;
        for (size_t i = 0; i < f.vertices.size(); i += 4)
            out.push_back(f.vertices[i].color);
        return out;
    }

    Backend* backendPtr;
    Engine eng;
    Scene& scene;
    Camera* camera = nullptr;
};

}  // namespace engine::test
