/*
 * Builds one prefab for each kind in the panel enum table, each with a closure that assembles the
 * panel on a given root. When it runs, BuildPanel adds the kind's class, applies the settings,
 * looks up the sprites, makes the display child and finally adds the children that certain classes
 * need. Later steps rely on earlier ones: the extra children depend on the class, on the stored
 * kind and on the display already being there. SpriteNames is the one place that forms the kinds'
 * atlas names, and both the building step and AllSpriteNames go through it. The PanelPrefabs
 * object owns the prefabs and lends out raw pointers.
 */
#include "pieces/templates/PanelPrefabs.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIMask.h"
#include "foundation/core/Util.h"
#include "match/stage/enums/ColorType.h"
#include "pieces/data/KindTemplates.h"
#include "pieces/panels/ConveyerBeltPanel.h"
#include "pieces/panels/CreatorEmptyPanel.h"
#include "pieces/panels/CreatorPanel.h"
#include "pieces/panels/DefaultPanel.h"
#include "pieces/panels/EmptyPanel.h"
#include "pieces/panels/FixedPanel.h"
#include "pieces/panels/FoodArvPanel.h"
#include "pieces/panels/MagicColorPanel.h"
#include "pieces/panels/WarpInPanel.h"
#include "pieces/panels/WarpOutPanel.h"
#include "pieces/panels/layered/BottleCagePanel.h"
#include "pieces/panels/layered/BreadPanel.h"
#include "pieces/panels/layered/CrackerPanel.h"
#include "pieces/panels/layered/IceCagePanel.h"
#include "pieces/panels/layered/IceCreamCreatorPanel.h"
#include "pieces/panels/layered/IceCreamPanel.h"
#include "pieces/panels/layered/JamPanel.h"
#include "pieces/panels/layered/LollyCagePanel.h"
#include "pieces/panels/layered/RingPanel.h"
#include "pieces/panels/layered/WaferPanel.h"
// Multi-cell panels
#include "pieces/panels/multi/CakePanel.h"
#include "pieces/panels/multi/JewelTreePanel.h"
#include "pieces/panels/multi/S_TreePanel.h"
#include "pieces/panels/multi/SteleHidePanel.h"
#include "pieces/panels/multi/StelePanel.h"

namespace {

// One board cell in world units. kHalf must stay half of it, since the masks and the belt's corner
// path use it as the distance from the cell's centre to its edge.
constexpr float kCell = 0.72f;
constexpr float kHalf = 0.36f;

// Relies on enum order: kinds valued from Creator_Key_TimeBomb up to Creator_Food count as
// creators, both ends included. A kind inserted between them becomes one too, so new values need
// care.
bool IsCreator(PanelType type) {
    const int v = static_cast<int>(type);
    return v <= static_cast<int>(PanelType::Creator_Food) &&
           v >= static_cast<int>(PanelType::Creator_Key_TimeBomb);
}

// How a kind's sprites are named in the atlas.
enum class Naming { Single, Numbered, Colours, Parity };
// The defaults describe a kind with one sprite and no suffix. The count is read for Numbered and
// Colours; Parity makes its two names without it.
struct SpriteSet {
    Naming naming = Naming::Single;
    int count = 1;  // Numbered: _1.._count
};

// A kind with several looks needs a case here; without one only its plain, unsuffixed name is
// looked up.
SpriteSet SpritesOf(PanelType type) {
    switch (type) {
        case PanelType::Default_Full:
        case PanelType::ConveyerBelt:
            return {Naming::Parity, 2};
        case PanelType::Cracker:
        case PanelType::Ring:
            return {Naming::Colours, 6};
        case PanelType::Stele:
        case PanelType::Bread_Block:
            return {Naming::Numbered, 5};
        case PanelType::Stele_Hide:
        case PanelType::Wafer_floor:
        case PanelType::S_Tree:
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D:
        case PanelType::IceCream_Block:
        case PanelType::Lolly_Cage:
        case PanelType::Ice_Cage:
        case PanelType::Bottle_Cage:
            return {Naming::Numbered, 3};
        case PanelType::Fixed_Block:
            return {Naming::Numbered, 2};
        default:
            return {};
    }
}

// The kind's class; kinds whose classes live elsewhere start as the base and get theirs there.
Panel* AddKind(engine::GameObject& root, PanelType type) {
    // Tested before the switch, so a kind in the creator range gets CreatorPanel even if a case
    // below names it.
    if (IsCreator(type))
        return root.AddComponent<CreatorPanel>();
    switch (type) {
        case PanelType::Default_Full:
            return root.AddComponent<DefaultPanel>();
        case PanelType::Default_Empty:
            return root.AddComponent<EmptyPanel>();
        case PanelType::Creator_Empty:
            return root.AddComponent<CreatorEmptyPanel>();
        case PanelType::Fixed_Block:
            return root.AddComponent<FixedPanel>();
        case PanelType::FoodArrive:
            return root.AddComponent<FoodArvPanel>();
        case PanelType::Warp_In:
            return root.AddComponent<WarpInPanel>();
        case PanelType::Warp_Out:
            return root.AddComponent<WarpOutPanel>();
        case PanelType::MagicColor:
            return root.AddComponent<MagicColorPanel>();
        case PanelType::Bread_Block:
            return root.AddComponent<BreadPanel>();
        case PanelType::Ice_Cage:
            return root.AddComponent<IceCagePanel>();
        case PanelType::Lolly_Cage:
            return root.AddComponent<LollyCagePanel>();
        case PanelType::Wafer_floor:
            return root.AddComponent<WaferPanel>();
        case PanelType::IceCream_Block:
            return root.AddComponent<IceCreamPanel>();
        case PanelType::IceCream_Creator:
            return root.AddComponent<IceCreamCreatorPanel>();
        case PanelType::Bottle_Cage:
            return root.AddComponent<BottleCagePanel>();
        case PanelType::Cracker:
            return root.AddComponent<CrackerPanel>();
        case PanelType::Ring:
            return root.AddComponent<RingPanel>();
        case PanelType::Jam:
            return root.AddComponent<JamPanel>();
        // Multi-cell panels
        case PanelType::Cake_A:
        // The four cake kinds share a class and are told apart by m_PanelType, which ApplyTemplate
        // stores after the component is added. It is therefore not yet set while AddComponent
        // runs.
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D:
            return root.AddComponent<CakePanel>();
        case PanelType::Stele:
            return root.AddComponent<StelePanel>();
        case PanelType::Stele_Hide:
            return root.AddComponent<SteleHidePanel>();
        case PanelType::JewelTree_A:
        case PanelType::JewelTree_B:
        case PanelType::JewelTree_C:
        case PanelType::JewelTree_D:
            return root.AddComponent<JewelTreePanel>();
        case PanelType::S_Tree:
            return root.AddComponent<S_TreePanel>();
        case PanelType::ConveyerBelt:
            return root.AddComponent<ConveyerBeltPanel>();
        default:
            return root.AddComponent<Panel>();
    }
}

// Copies the settings field by field, so a new field in PanelTemplate has no effect until it is
// added here too. It must run before AddKindChildren, which reads m_PanelType to place the warp
// masks.
void ApplyTemplate(Panel& panel, const PanelTemplate& t) {
    panel.m_PanelType = t.m_PanelType;
    panel.CreateScore = t.CreateScore;
    panel.DestoryScore = t.DestoryScore;
    panel.ItemExist = t.ItemExist;
    panel.ItemDrop = t.ItemDrop;
    panel.ItemMatch = t.ItemMatch;
    panel.ItemSwitch = t.ItemSwitch;
    panel.ItemBrust = t.ItemBrust;
    panel.PanelBrust = t.PanelBrust;
    panel.PanelDestroy = t.PanelDestroy;
    panel.ArountBrust = t.ArountBrust;
    panel.TogetherMission = t.TogetherMission;
    panel.Defence = t.Defence;
}

// A missing sprite stays a null entry, so entry d - 1 still stands for d.
const engine::Sprite* FindSprite(const std::string& name) {
    // The lookup happens for each copy that is built, so an absent sprite logs its warning again
    // with every new panel of that kind.
    const engine::Sprite* sprite = engine::SpriteStore::Find(name);
    if (!sprite)
        Util::Debug::LogWarning("panel sprite missing: " + name);
    return sprite;
}

// Makes a named child at an offset from the root and returns its new component rather than the
// object, so the caller can configure it directly.
template <class T>
T* AddChild(engine::GameObject& root, const char* name, engine::Vec3 local) {
    engine::GameObject* child = root.scene().CreateGameObject(name, &root);
    child->transform().SetLocalPosition(local);
    return child->AddComponent<T>();
}

// A short puff each time a piece passes the warp, blowing the way the pieces move.
engine::ParticleSystem* AddWarpParticle(engine::GameObject& root) {
    // Neither looping nor starting by itself, the effect stays silent until it is played.
    auto* particle = AddChild<engine::ParticleSystem>(root, "Particle", {0, 0, -0.01f});
    particle->main.duration = 0.3f;
    particle->main.loop = false;
    particle->main.playOnAwake = false;
    particle->main.startLifetime = 0.6f;
    particle->main.startSpeed = engine::FloatRange::Between(0.3f, 0.7f);
    particle->main.startSize = 0.08f;
    particle->main.startColor = engine::Color(0.75f, 0.9f, 1.0f);
    particle->main.maxParticles = 16;
    // No steady stream: the particles come from one burst of 10 at time 0. The cap of 16 leaves
    // room for that burst and part of another.
    particle->emission.rateOverTime = 0;
    particle->emission.bursts = {{0, 10}};
    particle->shape.type = engine::ParticleSystem::ShapeType::Cone;
    particle->shape.radius = 0.3f;
    // Minus 90 degrees points straight down, and the cone spreads around that direction.
    particle->shape.direction = -90;
    particle->shape.angle = 20;
    particle->sizeOverLifetime.enabled = true;
    return particle;
}

// The belt's moving arrow: a looping clip runs the chevron "Head" along the belt's centre line, from the
// in edge to the out edge of the unturned sprite (straight: Left to Right; corner: Left to Bottom).
engine::Animator* AddBeltArrow(engine::GameObject& root, const char* name, bool corner) {
    engine::GameObject* arrow = root.scene().CreateGameObject(name, &root);
    arrow->transform().SetLocalPosition({0, 0, -0.01f});
    engine::GameObject* head = root.scene().CreateGameObject("Head", arrow);
    head->transform().SetLocalScale({0.6f, 0.6f, 1});
    head->AddComponent<engine::SpriteRenderer>()->sprite = FindSprite(ConveyerBeltPanel::kArrowSprite);
    // The time a piece needs to cross one cell at belt speed, so arrow and pieces keep the same
    // beat. The straight arrow covers 0.6 of the 0.72 units in it, starting and ending 0.06 inside
    // the edges.
    constexpr float kLoop = kCell / ConveyerBeltPanel::ConveyerBeltSpeed;
    engine::AnimationClip clip(ConveyerBeltPanel::kArrowState, kLoop, true);
    if (!corner) {
        clip.AddTrack(engine::AnimatedProperty::PositionX, "Head").Key(0, -0.3f).Key(kLoop, 0.3f);
    } else {
        // A quarter circle round the corner the in and out sides share, heading along it. A track is
        // only valid until the next is added, so each is keyed in full first.
        constexpr int kKeys = 7;
        // Adds one track and keys it at seven even steps. Each value function gets the progress f
        // from 0 to 1 and the angle in radians, which falls from 90 degrees to 0 in steps of 15.
        // The track reference is used up before the next call adds another.
        const auto key = [&clip, kLoop](engine::AnimatedProperty property, auto value) {
            engine::AnimationTrack& track = clip.AddTrack(property, "Head");
            for (int i = 0; i < kKeys; ++i) {
                const float f = static_cast<float>(i) / (kKeys - 1);
                track.Key(f * kLoop, value(f, (90.0f - 90.0f * f) * 3.14159265f / 180.0f));
            }
        };
        // The circle's centre is the cell's lower left corner (-0.36, -0.36) and its radius is
        // 0.36. At f = 0 the head is at (-0.36, 0), the middle of the left edge; at f = 0.5 near
        // (-0.105, -0.105); at f = 1 at (0, -0.36), the middle of the bottom edge.
        key(engine::AnimatedProperty::PositionX, [](float, float a) { return -kHalf + kHalf * std::cos(a); });
        key(engine::AnimatedProperty::PositionY, [](float, float a) { return -kHalf + kHalf * std::sin(a); });
        // Turns evenly from 0 to -90 degrees, so a head that enters pointing right leaves pointing
        // down.
        key(engine::AnimatedProperty::RotationZ, [](float f, float) { return -90.0f * f; });
    }
    // The tracks address "Head" by name, so the animator belongs on the arrow object, its direct
    // parent.
    auto* animator = arrow->AddComponent<engine::Animator>();
    animator->AddState(ConveyerBeltPanel::kArrowState, std::move(clip), 1, true);
    // Hidden at first: a belt gets both the straight and the corner arrow, and a fresh copy shows
    // neither until one is activated.
    arrow->SetActive(false);
    return animator;
}

// A slow drift of sparks at a belt's open end, blowing onto the belt.
engine::ParticleSystem* AddBeltParticle(engine::GameObject& root) {
    // Unlike the warp's puff this one loops and starts by itself. Six particles a second living
    // 0.5 s make about three at a time, well under the cap of 8.
    auto* particle = AddChild<engine::ParticleSystem>(root, "Particle", {0, 0, -0.2f});
    particle->main.loop = true;
    particle->main.playOnAwake = true;
    particle->main.startLifetime = 0.5f;
    particle->main.startSpeed = engine::FloatRange::Between(0.2f, 0.4f);
    particle->main.startSize = 0.06f;
    particle->main.startColor = engine::Color(1.0f, 0.85f, 0.35f);
    particle->main.maxParticles = 8;
    particle->emission.rateOverTime = 6;
    particle->shape.type = engine::ParticleSystem::ShapeType::Cone;
    particle->shape.radius = 0.25f;
    particle->shape.direction = 0;
    particle->shape.angle = 15;
    particle->sizeOverLifetime.enabled = true;
    return particle;
}

// Needs the display child to exist already. The renderer lookup also has to come before the arrows
// are added, because their heads carry sprite renderers as well.
void AddBeltChildren(engine::GameObject& root, ConveyerBeltPanel& belt) {
    // The display BuildPanel made first is the belt's main sprite.
    belt.m_sprites = {root.GetComponentInChildren<engine::SpriteRenderer>(true)};
    // The mask is placed by its lower left corner, so half a cell left and down lines it up with
    // the cell around the root's centre.
    belt.m_Mask = AddChild<engine::UIMask>(root, "Mask", {-kHalf, -kHalf, 0});
    belt.m_Particle = AddBeltParticle(root);
    belt.m_moveAnimator1 = AddBeltArrow(root, "Arrow1", false);
    belt.m_moveAnimator2 = AddBeltArrow(root, "Arrow2", true);
}

// Chooses by class, not by kind, so a subclass gets its base's children: both warp ends match
// WarpPanel. The first match wins, and a panel that matches none keeps just its display.
void AddKindChildren(engine::GameObject& root, Panel& panel) {
    if (auto* creator = dynamic_cast<CreatorPanel*>(&panel)) {
        creator->sr_handle = AddChild<engine::SpriteRenderer>(root, "Handle", {0, 0, -0.001f});
        creator->sr_handle->sprite = FindSprite(std::string(PanelPrefabs::kHandleSprite));
    } else if (auto* hole = dynamic_cast<EmptyPanel*>(&panel)) {  // holes and creator-empty cells
        hole->m_Mask = AddChild<engine::UIMask>(root, "Mask", {-kHalf, -kHalf, 0});
        hole->m_Mask->depth = PanelPrefabs::kHoleMaskDepth;
    } else if (auto* warp = dynamic_cast<WarpPanel*>(&panel)) {
        // The entry lies on the edge pieces leave by, so its mask covers the cell beyond that edge;
        // the exit's covers the side they come in from.
        const float y = panel.m_PanelType == PanelType::Warp_In ? -kCell : 0.0f;
        // With the position as the lower left corner, the entry's mask reaches from -0.72 up to
        // the root's own height, and the exit's starts at that height and reaches up.
        warp->m_mask = AddChild<engine::UIMask>(root, "Mask", {-kHalf, y, 0});
        warp->Particle = AddWarpParticle(root);
    } else if (auto* belt = dynamic_cast<ConveyerBeltPanel*>(&panel)) {
        AddBeltChildren(root, *belt);
    }
}

// Assembles one panel on an empty root. The class comes first because the settings, the sprite
// list and the extra children are all written into it.
void BuildPanel(engine::GameObject& root, const PanelTemplate& t) {
    Panel* panel = AddKind(root, t.m_PanelType);
    ApplyTemplate(*panel, t);
    for (const std::string& name : PanelPrefabs::SpriteNames(t.m_PanelType))
        panel->List_Sprite.push_back(FindSprite(name));
    // Built first, so it is the display the creation hook finds.
    auto* sprite = AddChild<engine::SpriteRenderer>(root, "Sprite", {0, 0, 0});
    // Shows the first look, such as _1 for a numbered kind or _0 for a parity kind. If that sprite
    // was not found the entry is null and the display starts without one.
    sprite->sprite = panel->List_Sprite.empty() ? nullptr : panel->List_Sprite.front();
    // Pieces bring a one-cell collider of their own, so the panel gets one only where its settings
    // say no piece can be.
    if (!t.ItemExist) {
        auto* collider = root.AddComponent<engine::BoxCollider>();
        collider->size = {kCell, kCell};
    }
    AddKindChildren(root, *panel);
}

}  // namespace

// Forms the names without checking that the art exists. Fixed_Block, for example, gives
// panel_Fixed_Block_1 and panel_Fixed_Block_2, while a kind with no case in SpritesOf gives just
// its base name.
std::vector<std::string> PanelPrefabs::SpriteNames(PanelType type) {
    const std::string base = "panel_" + std::string(EnumName(type));
    const SpriteSet set = SpritesOf(type);
    std::vector<std::string> names;
    switch (set.naming) {
        case Naming::Single:
            names.push_back(base);
            break;
        case Naming::Parity:
            // Parity names count from 0, unlike the numbered ones, so the list index equals the
            // suffix.
            names = {base + "_0", base + "_1"};
            break;
        case Naming::Numbered:
            for (int n = 1; n <= set.count; ++n)
                names.push_back(base + "_" + std::to_string(n));
            break;
        case Naming::Colours:
            // Casts 1 to 6 straight to ColorType, so the colours must keep those values. A
            // colour's look is then at its value minus one.
            for (int c = 1; c <= set.count; ++c)
                names.push_back(base + "_" + std::string(EnumName(static_cast<ColorType>(c))));
            break;
    }
    return names;
}

// Starts with the creator handle and the belt arrow, which are drawn by extra children and so
// appear in no kind's own list.
std::vector<std::string> PanelPrefabs::AllSpriteNames() {
    std::vector<std::string> names{std::string(kHandleSprite), std::string(ConveyerBeltPanel::kArrowSprite)};
    for (const auto& entry : EnumTable<PanelType>::kEntries)
        for (std::string& name : SpriteNames(entry.value))
            names.push_back(std::move(name));
    return names;
}

// Takes the kinds in enum table order and skips none, so even a kind without a row in the kind
// table gets a prefab, made with the template's default settings.
PanelPrefabs PanelPrefabs::Build(const KindTemplates& templates) {
    PanelPrefabs out;
    for (const auto& entry : EnumTable<PanelType>::kEntries) {
        PanelTemplate row;
        if (const PanelTemplate* found = templates.Panel(entry.value))
            row = *found;
        // Written after the row is copied, so the kind is right with or without a row; the class
        // and the sprite names are chosen by it.
        row.m_PanelType = entry.value;
        auto prefab = std::make_unique<engine::Prefab>();
        prefab->name = "panel_" + std::string(entry.name);
        // Captures the row by value, because the closure runs long after this loop's variable is
        // gone.
        prefab->build = [row](engine::GameObject& root) { BuildPanel(root, row); };
        // Only the owning pointer is moved into the list; the prefab stays where it was allocated,
        // so pointers handed out by Get and Rows survive a move of the whole object.
        out.m_prefabs.push_back({entry.value, std::move(prefab)});
    }
    return out;
}

// A linear search through the entries. Null means the kind has no entry, as in an object that
// Build did not fill.
const engine::Prefab* PanelPrefabs::Get(PanelType type) const {
    for (const Entry& entry : m_prefabs)
        if (entry.type == type)
            return entry.prefab.get();
    return nullptr;
}

// The rows borrow their prefabs, so they are valid only while this object lives.
std::vector<PanelObj> PanelPrefabs::Rows() const {
    std::vector<PanelObj> rows;
    rows.reserve(m_prefabs.size());
    for (const Entry& entry : m_prefabs)
        rows.push_back({entry.type, entry.prefab.get()});
    return rows;
}

// Replaces the maker's whole list rather than adding to it, so rows put there earlier are lost.
// This object must then outlive the maker's use of them.
void PanelPrefabs::FillList(PanelManager& maker) const {
    maker.List_Panel = Rows();
}
