/*
 * Describes the built-in effect templates in code. Each template pairs a name with a function that
 * receives a root object and hangs components and child objects on it; the constructor only stores
 * these functions, and sprites are looked up when one runs. Purely particle-based effects are
 * lists of Look values passed through Particles, while effects with their own component have a
 * Build function that also wires the new objects into that component's fields. One shared instance
 * holds all templates, and Fill lends their addresses to an EffectManager, so that instance has to
 * outlive the manager.
 */
#include "abilities/effects/EffectPrefabs.h"

#include <string>
#include <vector>

#include "abilities/EffectManager.h"
#include "abilities/effects/GhostEffect.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/RainbowMoveEffect.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Color;
using engine::FloatRange;
using engine::ParticleSystem;

// The order matters: both line builders append one head sprite per name, so a name's position here
// is its index in their sprite lists. Each name is also the tail of a sprite key, as in
// "fx_head_red".
const char* const kColourNames[] = {"red", "yellow", "green", "blue", "purple", "orange"};

// One particle system of a template: a burst of `count` particles when played.
struct Look {
    // Serves as both the sprite store key and the first name of the child object. Only the pointer
    // is kept while a Look is copied into a template's function, so pass a string literal or
    // something that lives as long. The designated initialisers below must follow the declaration
    // order of these fields, so reordering them breaks the build.
    const char* sprite;
    int frames = 1;  // tiles of the sprite's sheet strip; 1: the whole sprite
    // With 0 there is no burst, and the system emits through `rate` alone.
    int count = 10;
    FloatRange speed = FloatRange::Between(1.5f, 3.5f);
    FloatRange size = FloatRange::Between(0.18f, 0.32f);
    FloatRange life = FloatRange::Between(0.35f, 0.6f);
    float gravity = 0;
    float radius = 0.1f;
    float spin = 0;  // degrees a second, either way
    float grow = 0;  // size multiplier at death (0 shrinks away)
    float rate = 0;  // particles a second over the duration, besides the burst
    // Matters mainly together with `rate`, because the burst goes off at time 0 whatever the
    // duration.
    float duration = 0.2f;
    Color color = Color::White();
    bool additive = false;
    bool world = false;  // particles stay where they were emitted
};

// Turns one Look into a child object with its own particle system. The system neither loops nor
// plays on waking, so a fresh copy stays quiet until its owner plays it.
ParticleSystem* AddSystem(engine::GameObject& root, const Look& look) {
    engine::GameObject* obj = root.scene().CreateGameObject(look.sprite, &root);
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->main.duration = look.duration;
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = look.life;
    ps->main.startSpeed = look.speed;
    ps->main.startSize = look.size;
    ps->main.startRotation = FloatRange::Between(0, 360);
    ps->main.startColor = look.color;
    ps->main.gravity = look.gravity;
    // Room for the burst plus everything the rate can emit over the duration, even if no particle
    // died meanwhile; the extra 0.1 s and the 1 are headroom. A burst of 10 with no rate gives 11,
    // and a rate of 40 over 1 s without a burst gives 0 + 44 + 1 = 45.
    ps->main.maxParticles = look.count + static_cast<int>(look.rate * (look.duration + 0.1f)) + 1;
    ps->main.simulationSpace =
        look.world ? ParticleSystem::SimulationSpace::World : ParticleSystem::SimulationSpace::Local;
    ps->emission.rateOverTime = look.rate;
    if (look.count > 0)
        ps->emission.bursts = {{0, look.count}};
    ps->shape.type = ParticleSystem::ShapeType::Circle;
    ps->shape.radius = look.radius;
    ps->colorOverLifetime.enabled = true;
    // Only alpha falls, from 1 to 0, so particles fade out over their life without the gradient
    // adding a hue of its own.
    ps->colorOverLifetime.color = engine::ColorGradient(Color::White(), {1, 1, 1, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.endMultiplier = look.grow;
    if (look.spin > 0) {
        ps->rotationOverLifetime.enabled = true;
        // The range is symmetric, so particles of one burst turn in both directions: a spin of 360
        // gives anything from -360 to 360 degrees a second.
        ps->rotationOverLifetime.angularVelocity = FloatRange::Between(-look.spin, look.spin);
    }
    ps->material.sprite = engine::SpriteStore::Find(look.sprite);
    ps->material.blend = look.additive ? engine::BlendMode::Additive : engine::BlendMode::Alpha;
    // The strip is a single row, so only the horizontal tile count is set. A Look with one frame
    // leaves the sheet animation alone and draws the whole sprite.
    if (look.frames > 1) {
        ps->textureSheetAnimation.enabled = true;
        ps->textureSheetAnimation.tilesX = look.frames;
    }
    return ps;
}

// Tiles in the whole strip, and tiles in one bundle of it. A total of 0 means the effect has no
// bundles to choose from.
struct Sheet {
    int total = 0, bundle = 0;
};

// Makes a template whose root carries a ParticleManager over one child system per Look. The looks
// are moved into the stored function, so it owns its list and can run any number of times,
// creating new objects on each run.
engine::Prefab Particles(std::string name, std::vector<Look> looks, Sheet sheet = {}) {
    return {std::move(name), [looks = std::move(looks), sheet](engine::GameObject& root) {
                auto* pm = root.AddComponent<ParticleManager>();
                // The systems enter the manager's list in the order of the looks, so that position
                // is part of a template's layout: for Chunks it is chunk, crumb, dust.
                for (const Look& look : looks)
                    pm->m_ListParticle.push_back(AddSystem(root, look));
                pm->m_One_MatSystem = sheet.total > 0;
                pm->m_ImageTotalCnt = sheet.total;
                pm->m_ImageBundleCnt = sheet.bundle;
            }};
}

// A chunk and a crumb of a panel's sheet, then a puff of dust: the frames of a bundle by position.
engine::Prefab Chunks(std::string name, const char* sheet, int bundles) {
    // The strip holds the bundles side by side, each kChunkBundle tiles wide. With one bundle the
    // strip and the bundle have the same length.
    const int frames = bundles * EffectPrefabs::kChunkBundle;
    Look chunk{.sprite = sheet,
               .frames = frames,
               .count = 6,
               .speed = FloatRange::Between(1.8f, 3.2f),
               .size = FloatRange::Between(0.2f, 0.3f),
               .life = FloatRange::Between(0.45f, 0.7f),
               .gravity = 9,
               .radius = 0.15f,
               .spin = 360,
               .grow = 0.6f};
    // Draws from the same strip as the chunk but at roughly half the size, with more pieces and a
    // weaker pull, so the two layers separate as they fall.
    Look crumb{.sprite = sheet,
               .frames = frames,
               .count = 8,
               .speed = FloatRange::Between(1, 2.5f),
               .size = FloatRange::Between(0.1f, 0.16f),
               .life = FloatRange::Between(0.4f, 0.6f),
               .gravity = 7,
               .radius = 0.2f,
               .spin = 200,
               .grow = 0.5f};
    // Keeps the default single frame, so unlike the two layers above it is not cut into tiles. It
    // has no gravity and grows to 1.6 times its size while it fades, for example from 0.2 to 0.32.
    Look dust{.sprite = "fx_dot",
              .count = 6,
              .speed = FloatRange::Between(0.3f, 0.9f),
              .size = FloatRange::Between(0.2f, 0.35f),
              .life = FloatRange::Between(0.3f, 0.45f),
              .radius = 0.2f,
              .grow = 1.6f};
    dust.color = {1, 1, 1, 0.6f};
    return Particles(std::move(name), {chunk, crumb, dust}, {frames, EffectPrefabs::kChunkBundle});
}

// A tinted blast: a ring, sparks and a glow, all white so the caller's colour shows.
engine::Prefab Blast(std::string name, float scale) {
    // The scale enlarges the glow, the ring, and the number and speed of the sparks, but not the
    // size or life of a spark. At 1.4 the glow starts at 1.96 and ends 1.5 times larger, at 2.94.
    Look glow{.sprite = "fx_glow", .count = 1, .speed = 0, .size = 1.4f * scale, .life = 0.35f, .grow = 1.5f};
    glow.additive = true;
    // A still ring that spreads only through its growth: at scale 1.4 it goes from 0.7 to 3.5, at
    // scale 3 from 1.5 to 7.5.
    Look ring{.sprite = "fx_ring", .count = 1, .speed = 0, .size = 0.5f * scale, .life = 0.4f, .grow = 5};
    Look sparks{.sprite = "fx_spark",
                .count = static_cast<int>(14 * scale),
                .speed = FloatRange::Between(2.5f * scale, 5 * scale),
                .size = FloatRange::Between(0.15f, 0.3f),
                .life = FloatRange::Between(0.35f, 0.6f),
                .radius = 0.2f,
                .spin = 300};
    sparks.additive = true;
    return Particles(std::move(name), {glow, ring, sparks});
}

// A sparkle over a piece that turns into another kind.
engine::Prefab Sparkle(std::string name, Color tint) {
    // One unmoving flash that shrinks from 1.1 to 0.22 and turns at most 63 degrees in its 0.35 s,
    // with eight small stars drifting out around it. Unlike Blast, the colour is part of the
    // template.
    Look flash{
        .sprite = "fx_flash", .count = 1, .speed = 0, .size = 1.1f, .life = 0.35f, .spin = 180, .grow = 0.2f};
    flash.color = tint;
    flash.additive = true;
    Look stars{.sprite = "fx_spark",
               .count = 8,
               .speed = FloatRange::Between(0.8f, 1.8f),
               .size = FloatRange::Between(0.14f, 0.24f),
               .life = FloatRange::Between(0.4f, 0.6f),
               .radius = 0.25f,
               .spin = 200};
    stars.color = tint;
    stars.additive = true;
    return Particles(std::move(name), {flash, stars});
}

// AddSystem names the child after its sprite; this gives it the name of its role instead. In
// BuildItemEffect, Shine and Flash both use "fx_flash" and would otherwise share a name.
ParticleSystem* AddChildSystem(engine::GameObject& root, const char* name, const Look& look) {
    ParticleSystem* ps = AddSystem(root, look);
    ps->gameObject().SetName(name);
    return ps;
}

engine::TrailRenderer* AddTrail(engine::GameObject& on, float time, float width, Color colour) {
    auto* trail = on.AddComponent<engine::TrailRenderer>();
    trail->time = time;
    // The width is given at the head, and the tail narrows to 40% of it: 0.75 becomes 0.3.
    trail->startWidth = width;
    trail->endWidth = width * 0.4f;
    trail->startColor = colour;
    // Keeps the red, green and blue of the start and drops only alpha, so the tail fades out
    // without drifting towards another colour.
    trail->endColor = {colour.r, colour.g, colour.b, 0};
    trail->sprite = engine::SpriteStore::Find("fx_trail");
    trail->blend = engine::BlendMode::Additive;
    return trail;
}

// One head of a line: the sprite, a tinted trail, a white core trail (on a child: one trail per object)
// and sparks left behind in the world.
void BuildHead(engine::GameObject& line, const char* name, engine::SpriteRenderer*& head,
               engine::TrailRenderer*& tinted, engine::TrailRenderer*& core, ParticleSystem*& sparks) {
    // The references let this function write straight into the caller's LineObject, so all four
    // pointers are set on return. The sprite of the head is not chosen here; the candidates are in
    // the effect's m_ListLineSpr.
    engine::GameObject* obj = line.scene().CreateGameObject(name, &line);
    head = obj->AddComponent<engine::SpriteRenderer>();
    head->blend = engine::BlendMode::Additive;
    // As long as the flight, so the whole blasted line glows until the heads are gone.
    tinted = AddTrail(*obj, 1.0f, 0.75f, Color::White());
    engine::GameObject* coreObj = line.scene().CreateGameObject("Core", obj);
    // A third of the tinted trail's width and gone after 0.6 s instead of 1 s, so the bright
    // centre fades first and leaves the wider band behind.
    core = AddTrail(*coreObj, 0.6f, 0.25f, {1, 1, 1, 0.9f});
    Look look{.sprite = "fx_spark",
              .count = 0,
              .speed = FloatRange::Between(0.2f, 0.6f),
              .size = FloatRange::Between(0.1f, 0.2f),
              .life = FloatRange::Between(0.25f, 0.4f),
              .radius = 0.1f,
              .spin = 200,
              .rate = 40,
              .duration = 1.0f};
    look.additive = true;
    // In local space the sparks would travel along with the head instead of marking the path
    // behind it.
    look.world = true;
    sparks = AddChildSystem(*obj, "Sparks", look);
}

// Builds four lines, each with two heads named Alpha and Beta, under one root. The builder only
// creates and wires them; nothing moves or plays yet.
void BuildTwinLine(engine::GameObject& root) {
    auto* effect = root.AddComponent<TwinLineEffect>();
    for (const char* colour : kColourNames)
        effect->m_ListLineSpr.push_back(engine::SpriteStore::Find(std::string("fx_head_") + colour));
    // Each line's local y runs along it: horizontal, vertical, then the two diagonals.
    const float turns[] = {-90, 0, 45, -45};
    const char* names[] = {"LineX", "LineY", "LineCL", "LineCR"};
    // The position in lineObjects follows `names` and `turns`, which have to be changed together:
    // 0 is LineX, 1 LineY, 2 LineCL and 3 LineCR.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* lineRoot = root.scene().CreateGameObject(names[i], &root);
        lineRoot->transform().SetLocalEulerAngles({0, 0, turns[i]});
        TwinLineEffect::LineObject line;
        line.lineObject = lineRoot;
        BuildHead(*lineRoot, "Alpha", line.alpha, line.alpha_Trail_Color, line.alpha_Trail,
                  line.alpha_Particle);
        BuildHead(*lineRoot, "Beta", line.beta, line.beta_Trail_Color, line.beta_Trail, line.beta_Particle);
        // Every line starts switched off while the root stays on, so one copy can show any
        // selection of the four directions.
        lineRoot->SetActive(false);
        // The LineObject is stored by copy, so this has to come after both BuildHead calls, which
        // fill in its pointers.
        effect->lineObjects.push_back(line);
    }
}

// The four systems go into named fields rather than a ParticleManager's list, so ItemEffect can
// reach each one separately. Shine and Flash add light to what lies behind them, while Ring and
// Powder are blended normally.
void BuildItemEffect(engine::GameObject& root) {
    auto* effect = root.AddComponent<ItemEffect>();
    Look shine{.sprite = "fx_flash",
               .count = 3,
               .speed = FloatRange::Between(0.2f, 0.5f),
               .size = FloatRange::Between(0.35f, 0.6f),
               .life = FloatRange::Between(0.4f, 0.7f),
               .radius = 0.2f,
               .spin = 120};
    shine.additive = true;
    effect->Shine = AddChildSystem(root, "Shine", shine);
    Look ring{.sprite = "fx_ring", .count = 1, .speed = 0, .size = 1.2f, .life = 0.35f, .grow = 1.8f};
    effect->Ring = AddChildSystem(root, "Ring", ring);
    Look powder{.sprite = "fx_dot",
                .count = 14,
                .speed = FloatRange::Between(1.2f, 2.6f),
                .size = FloatRange::Between(0.08f, 0.16f),
                .life = FloatRange::Between(0.35f, 0.6f),
                .gravity = 3,
                .radius = 0.2f};
    effect->Powder = AddChildSystem(root, "Powder", powder);
    Look flash{
        .sprite = "fx_flash", .count = 1, .speed = 0, .size = 1.0f, .life = 0.25f, .spin = 90, .grow = 1.4f};
    flash.additive = true;
    effect->Flash = AddChildSystem(root, "Flash", flash);
}

void BuildSign(engine::GameObject& root) {
    auto* sign = root.AddComponent<SignEffect>();
    sign->m_Sr = root.AddComponent<engine::SpriteRenderer>();
    sign->m_Sr->blend = engine::BlendMode::Additive;
    // Black adds nothing under additive blending, so the sign is invisible until its colour is
    // raised.
    sign->m_Sr->color = Color::Black();
}

// The root itself is the comet: the core sprite and the trail sit on it, and the sparks come from
// a child, so moving the root moves the whole effect.
void BuildComet(engine::GameObject& root) {
    auto* comet = root.AddComponent<RainbowConvertEffect>();
    Look head{.sprite = "fx_comet_sheet",
              .frames = 6,
              .count = 0,
              .speed = FloatRange::Between(0.1f, 0.4f),
              .size = FloatRange::Between(0.25f, 0.45f),
              .life = FloatRange::Between(0.25f, 0.4f),
              .radius = 0.05f,
              .rate = 60,
              .duration = 1.0f};
    // Particles stay where they were emitted, so a moving root draws a tail of them. At 60 a
    // second and at most 0.4 s of life, about 24 are alive at once.
    head.world = true;
    comet->WorldModule = AddChildSystem(root, "Comet", head);
    comet->m_trails.push_back(AddTrail(root, 0.5f, 0.3f, {1, 1, 1, 0.9f}));
    auto* core = root.AddComponent<engine::SpriteRenderer>();
    core->sprite = engine::SpriteStore::Find("fx_glow");
    core->blend = engine::BlendMode::Additive;
    root.transform().SetLocalScale({1, 1, 1});
}

// Component, sprite and trail all share the root, so the trail follows whatever path the root is
// moved along. The trail is not stored in a field of the effect.
void BuildGhost(engine::GameObject& root) {
    root.AddComponent<GhostEffect>();
    auto* body = root.AddComponent<engine::SpriteRenderer>();
    body->sprite = engine::SpriteStore::Find("fx_ghost");
    body->color = {1, 1, 1, 0.9f};
    AddTrail(root, 0.4f, 0.35f, {0.85f, 0.9f, 1, 0.7f});
}

void BuildLineEffect(engine::GameObject& root) {
    auto* effect = root.AddComponent<LineEffect>();
    for (const char* colour : kColourNames) {
        effect->m_ListLineSpr.push_back(engine::SpriteStore::Find(std::string("fx_head_") + colour));
        // The shots get the same sprites as the lines at the same indices, but in a list of their
        // own.
        effect->m_ListLineShotSpr.push_back(engine::SpriteStore::Find(std::string("fx_head_") + colour));
    }
    // Makes a turned child with an additive renderer that has no sprite yet and is hidden. The
    // object itself stays active, so showing it takes only the renderer's flag.
    auto sprite = [&root](const char* name, float turn) {
        engine::GameObject* obj = root.scene().CreateGameObject(name, &root);
        obj->transform().SetLocalEulerAngles({0, 0, turn});
        auto* sr = obj->AddComponent<engine::SpriteRenderer>();
        sr->blend = engine::BlendMode::Additive;
        sr->visible = false;
        return sr;
    };
    // The quarter turn here is 90, where BuildTwinLine uses -90. The axis is the same but local y
    // points to the opposite end, so the two sets of angles are not interchangeable for code that
    // moves along it.
    effect->LineX = sprite("LineX", 90);
    effect->LineY = sprite("LineY", 0);
    effect->LineCL = sprite("LineCL", 45);
    effect->LineCR = sprite("LineCR", -45);
    effect->LineShot1 = sprite("Shot1", 0);
    effect->LineShot2 = sprite("Shot2", 0);
    effect->LineShot3 = sprite("Shot3", 0);
    effect->LineShot4 = sprite("Shot4", 0);
    engine::SpriteRenderer* big = sprite("Big", 0);
    big->sprite = engine::SpriteStore::Find("fx_flash");
    // This one is hidden the other way round: the renderer is visible and the object is switched
    // off, because the effect holds the object rather than its renderer.
    big->visible = true;
    effect->LineBig_Sprite = &big->gameObject();
    effect->LineBig_Sprite->SetActive(false);
}

// Just a glow on the root, with no trail or particles.
void BuildRainbowMove(engine::GameObject& root) {
    root.AddComponent<RainbowMoveEffect>();
    auto* glow = root.AddComponent<engine::SpriteRenderer>();
    glow->sprite = engine::SpriteStore::Find("fx_glow");
    glow->blend = engine::BlendMode::Additive;
}

}  // namespace

const EffectPrefabs& EffectPrefabs::Shared() {
    // Built on the first call and kept until the program ends, which keeps the template addresses
    // handed out by Fill valid. Initialisation of a local static is also thread-safe.
    static const EffectPrefabs prefabs;
    return prefabs;
}

EffectPrefabs::EffectPrefabs() {
    DefaultEffect = {"DefaultEffect", BuildItemEffect};
    {
        // Three layers cut from one strip: shards that fall fast, stars that drift without
        // gravity, and small dots that fall more slowly. Together they make 15 particles for each
        // piece.
        Look shard{.sprite = "fx_piece_sheet",
                   .frames = kPieceFrames,
                   .count = 5,
                   .speed = FloatRange::Between(2, 3.5f),
                   .size = FloatRange::Between(0.3f, 0.44f),
                   .life = FloatRange::Between(0.4f, 0.6f),
                   .gravity = 8,
                   .radius = 0.15f,
                   .spin = 360,
                   .grow = 0.5f};
        Look star{.sprite = "fx_piece_sheet",
                  .frames = kPieceFrames,
                  .count = 4,
                  .speed = FloatRange::Between(1, 2.2f),
                  .size = FloatRange::Between(0.3f, 0.44f),
                  .life = FloatRange::Between(0.3f, 0.5f),
                  .radius = 0.15f,
                  .spin = 180};
        Look dot{.sprite = "fx_piece_sheet",
                 .frames = kPieceFrames,
                 .count = 6,
                 .speed = FloatRange::Between(1.2f, 2.8f),
                 .size = FloatRange::Between(0.14f, 0.22f),
                 .life = FloatRange::Between(0.3f, 0.5f),
                 .gravity = 4,
                 .radius = 0.2f};
        DefaultPiece = Particles("DefaultPiece", {shard, star, dot}, {kPieceFrames, kPieceBundle});
    }
    BombEffect = Blast("BombEffect", 1.4f);
    BombBigEffect = Blast("BombBigEffect", 2.2f);
    SpiralEffect = Chunks("SpiralEffect", "fx_spiral_sheet", 1);
    DonutEffect = Chunks("DonutEffect", "fx_donut_sheet", 1);
    // CrackerEffect uses the same strip with the same six bundles, so a change to its tiles has to
    // be made for both.
    TimeBombEffect = Chunks("TimeBombEffect", "fx_colour_chunk_sheet", 6);
    CashItemEffect = Blast("CashItemEffect", 1.2f);
    RainbowConvertEffect = {"RainbowConvertEffect", BuildComet};
    GhostEffect = {"GhostEffect", BuildGhost};
    {
        // Negative gravity makes the puffs rise instead of fall, and they swell to 1.8 times their
        // size while fading, for example from 0.5 to 0.9.
        Look puff{.sprite = "fx_smoke",
                  .count = 8,
                  .speed = FloatRange::Between(0.5f, 1.4f),
                  .size = FloatRange::Between(0.5f, 0.8f),
                  .life = FloatRange::Between(0.6f, 0.9f),
                  .gravity = -0.5f,
                  .radius = 0.25f,
                  .spin = 60,
                  .grow = 1.8f};
        puff.color = {0.8f, 0.95f, 0.75f, 0.85f};
        SmokeEffect = Particles("SmokeEffect", {puff});
    }
    {
        // No burst, only a steady 30 sparks a second for 1.5 s, about 45 for each play. They stay
        // in world space, so a moving emitter leaves them behind.
        Look dust{.sprite = "fx_spark",
                  .count = 0,
                  .speed = FloatRange::Between(0.1f, 0.4f),
                  .size = FloatRange::Between(0.1f, 0.2f),
                  .life = FloatRange::Between(0.3f, 0.5f),
                  .radius = 0.1f,
                  .spin = 200,
                  .rate = 30,
                  .duration = 1.5f};
        dust.additive = true;
        dust.world = true;
        ButterflyEffect = Particles("ButterflyEffect", {dust});
    }
    WaferEffect = Chunks("WaferEffect", "fx_wafer_sheet", kDamageBundles);
    BreadEffect = Chunks("BreadEffect", "fx_bread_sheet", kDamageBundles);
    LollyCageEffect = Chunks("LollyCageEffect", "fx_lolly_sheet", kDamageBundles);
    IceCageEffect = Chunks("IceCageEffect", "fx_ice_sheet", kDamageBundles);
    IceCreamEffect = Chunks("IceCreamEffect", "fx_icecream_sheet", kDamageBundles);
    CakeEffect = Chunks("CakeEffect", "fx_cake_sheet", kDamageBundles);
    JamEffect = Chunks("JamEffect", "fx_jam_sheet", 1);
    CrackerEffect = Chunks("CrackerEffect", "fx_colour_chunk_sheet", 6);
    BottleEffect = Chunks("BottleEffect", "fx_bottle_sheet", 1);
    BottleShine = Sparkle("BottleShine", {0.7f, 0.95f, 1, 1});
    MagicColorEffect = Sparkle("MagicColorEffect", {1, 0.8f, 1, 1});
    S_TreeEffect = Chunks("S_TreeEffect", "fx_tree_sheet", kDamageBundles);
    JewelTreeEffect = Chunks("JewelTreeEffect", "fx_jewel_sheet", 1);
    SteleHideEffect = Chunks("SteleHideEffect", "fx_stele_sheet", kDamageBundles);
    TwinLineEffect = {"TwinLineEffect", BuildTwinLine};
    ItemChangeEffect = Sparkle("ItemChangeEffect", Color::White());
    BonusItemChangeEffect = Sparkle("BonusItemChangeEffect", {1, 0.9f, 0.4f, 1});
    SignEffect = {"SignEffect", BuildSign};
    BigBrustEffect = Blast("BigBrustEffect", 2.6f);
    // The largest Blast here, with 42 sparks flying at 7.5 to 15.
    RainbowBigBrustEffect = Blast("RainbowBigBrustEffect", 3.0f);
    ItemSpecialEffect = Sparkle("ItemSpecialEffect", {1, 1, 0.85f, 1});
    // Fill has no row for this template or the next one, so code that wants them takes them from
    // the shared instance.
    LineEffect = {"LineEffect", BuildLineEffect};
    RainbowMoveEffect = {"RainbowMoveEffect", BuildRainbowMove};
}

// Sets only the fields that are still null, so templates assigned beforehand win and a second call
// changes nothing.
void EffectPrefabs::Fill(EffectManager& m) const {
    // Each row pairs the address of a manager field with the address of a template held by this
    // object. A new PF_ field needs a row here, or it stays null without any error.
    const std::pair<const engine::Prefab**, const engine::Prefab*> fields[] = {
        {&m.PF_DefaultEffect, &DefaultEffect},
        {&m.PF_DefaultPiece, &DefaultPiece},
        {&m.PF_BombEffect, &BombEffect},
        {&m.PF_BombBigEffect, &BombBigEffect},
        {&m.PF_SpiralEffect, &SpiralEffect},
        {&m.PF_DonutEffect, &DonutEffect},
        {&m.PF_TimeBombEffect, &TimeBombEffect},
        {&m.PF_CashItemEffect, &CashItemEffect},
        {&m.PF_RainbowConvertEffect, &RainbowConvertEffect},
        {&m.PF_GhostEffect, &GhostEffect},
        {&m.PF_SmokeEffect, &SmokeEffect},
        {&m.PF_ButterflyEffect, &ButterflyEffect},
        {&m.PF_WaferEffect, &WaferEffect},
        {&m.PF_BreadEffect, &BreadEffect},
        {&m.PF_LollyCageEffect, &LollyCageEffect},
        {&m.PF_IceCageEffect, &IceCageEffect},
        {&m.PF_IceCreamEffect, &IceCreamEffect},
        {&m.PF_CakeEffect, &CakeEffect},
        {&m.PF_JamEffect, &JamEffect},
        {&m.PF_CrackerEffect, &CrackerEffect},
        {&m.PF_BottleEffect, &BottleEffect},
        {&m.PF_BottleShine, &BottleShine},
        {&m.PF_MagicColorEffect, &MagicColorEffect},
        {&m.PF_S_TreeEffect, &S_TreeEffect},
        {&m.PF_JewelTreeEffect, &JewelTreeEffect},
        {&m.PF_SteleHideEffect, &SteleHideEffect},
        {&m.PF_TwinLineEffect, &TwinLineEffect},
        {&m.PF_ItemChangeEffect, &ItemChangeEffect},
        {&m.PF_BonusItemChangeEffect, &BonusItemChangeEffect},
        {&m.PF_SignEffect, &SignEffect},
        {&m.PF_BigBrustEffect, &BigBrustEffect},
        {&m.PF_RainbowBigBrustEffect, &RainbowBigBrustEffect},
        {&m.PF_ItemSpecialEffect, &ItemSpecialEffect},
    };
    for (auto [field, prefab] : fields)
        if (!*field)
            *field = prefab;
}
