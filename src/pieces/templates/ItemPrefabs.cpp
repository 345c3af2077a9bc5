/*
 * Builds one prefab per piece kind, each carrying a closure that assembles the piece later. Build
 * only copies settings and stores closures; no scene object exists until a prefab's closure runs
 * on a root. BuildPiece then makes the sprite child, adds the kind's component, copies the
 * settings onto it and looks up the art, with extra parts for the time bomb and the jelly monster.
 * Find and Rows lend raw pointers to prefabs that the ItemPrefabs object owns, so it has to
 * outlive whoever keeps them.
 */
#include "pieces/templates/ItemPrefabs.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/anim/SpriteAnimation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/tweens/TweenScale.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/TableDataManager.h"
#include "match/board/Item.h"
#include "pieces/data/KindTemplates.h"
#include "pieces/items/BombItem.h"
#include "pieces/items/BonusBombItem.h"
#include "pieces/items/BonusCrossItem.h"
#include "pieces/items/ButterFlyItem.h"
#include "pieces/items/GhostItem.h"
#include "pieces/items/LineCItem.h"
#include "pieces/items/LineXItem.h"
#include "pieces/items/LineYItem.h"
#include "pieces/items/MysteryItem.h"
#include "pieces/items/NormalItem.h"
#include "pieces/items/RainbowItem.h"
#include "pieces/items/obstacles/ChameleonItem.h"
#include "pieces/items/obstacles/DonutItem.h"
#include "pieces/items/obstacles/FoodItem.h"
#include "pieces/items/obstacles/JellyBearItem.h"
#include "pieces/items/obstacles/JellyMon.h"
#include "pieces/items/obstacles/KeyItem.h"
#include "pieces/items/obstacles/SpiralItem.h"
#include "pieces/items/obstacles/TimeBombItem.h"

namespace {

constexpr float kTimeBombLabelY = -0.04f;  // the art's counter window sits a little below the centre
constexpr float kTimeBombLabelZ = -0.001f;
constexpr int kTimeBombFontSize = 36;
constexpr float kTimeBombPixelsPerUnit = 250;
constexpr float kAlarmScale = 1.15f;
constexpr float kAlarmPeriod = 0.35f;
constexpr float kJellyMonHintZ = -0.002f;
constexpr float kJellyMonSparkLife = 0.6f;
constexpr float kJellyMonSparkSpeed = 0.25f;
constexpr float kJellyMonSparkSize = 0.12f;
constexpr float kJellyMonSparkRate = 8;
constexpr float kJellyMonSparkRadius = 0.3f;
constexpr float kJellyMonRingMin = 1.5f;  // the effect ring is half a cell wide: it circles the monster
constexpr float kJellyMonRingMax = 1.7f;

// The kinds with their own class so far; the others get the base until theirs arrive.
Item* AddPiece(ItemType type, engine::GameObject& root) {
    switch (type) {
        case ItemType::Normal:
            return root.AddComponent<NormalItem>();
        case ItemType::Mystery:
            return root.AddComponent<MysteryItem>();
        case ItemType::Line_X:
            return root.AddComponent<LineXItem>();
        case ItemType::Line_Y:
            return root.AddComponent<LineYItem>();
        case ItemType::Line_C:
            return root.AddComponent<LineCItem>();
        case ItemType::Bomb:
            return root.AddComponent<BombItem>();
        case ItemType::Rainbow:
            return root.AddComponent<RainbowItem>();
        case ItemType::Butterfly:
            return root.AddComponent<ButterFlyItem>();
        case ItemType::BonusCross:
            return root.AddComponent<BonusCrossItem>();
        case ItemType::BonusBomb:
            return root.AddComponent<BonusBombItem>();
        case ItemType::Ghost:
            return root.AddComponent<GhostItem>();
        case ItemType::Donut:
            return root.AddComponent<DonutItem>();
        case ItemType::Spiral:
            return root.AddComponent<SpiralItem>();
        case ItemType::JellyBear:
            return root.AddComponent<JellyBearItem>();
        case ItemType::TimeBomb:
            return root.AddComponent<TimeBombItem>();
        case ItemType::Chameleon:
            return root.AddComponent<ChameleonItem>();
        case ItemType::Key:
            return root.AddComponent<KeyItem>();
        case ItemType::JellyMon:
            return root.AddComponent<JellyMon>();
        // The six food kinds share one class; here they differ only in their settings and in the
        // art found under the kind's name.
        case ItemType::Misson_Food1:
        case ItemType::Misson_Food2:
        case ItemType::Misson_Food3:
        case ItemType::Misson_Food4:
        case ItemType::Misson_Food5:
        case ItemType::Misson_Food6:
            return root.AddComponent<FoodItem>();
        default:
            return root.AddComponent<Item>();
    }
}

// The time bomb's count over the dark window of its art, and its looping alarm on the sprite (the
// root's scale belongs to the one-off pulses and the landing squash).
void AddTimeBombParts(engine::GameObject& root, engine::GameObject& spriteObject) {
    // The label hangs from the root, not from the sprite, so the alarm can scale the art without
    // scaling the digits.
    engine::GameObject* textObject = root.scene().CreateGameObject("Text", &root);
    textObject->transform().SetLocalPosition({0, kTimeBombLabelY, kTimeBombLabelZ});
    auto* text = textObject->AddComponent<engine::TextRenderer>();
    text->fontSize = kTimeBombFontSize;
    text->pixelsPerUnit = kTimeBombPixelsPerUnit;
    text->color = engine::Color::White();
    // Digits only, so the latin game font serves every language; without it the engine's font stays.
    const std::string& font = FontManager::Choices().For(TableDataManager::Language::EN).file;
    // This overload reports a failed lookup through the error code and returns false instead of
    // throwing, so a bad path simply leaves the default font.
    std::error_code ec;
    if (!font.empty() && std::filesystem::is_regular_file(font, ec))
        text->fontPath = font;

    // A ping-pong tween runs there and back: 0.35 s up to 1.15 and 0.35 s down again, 0.7 s for a
    // full pulse.
    auto* alarm = spriteObject.AddComponent<engine::TweenScale>();
    alarm->from = engine::Vec3::One();
    alarm->to = {kAlarmScale, kAlarmScale, 1};
    alarm->duration = kAlarmPeriod;
    alarm->style = engine::UITweener::Style::PingPong;
    // Left off, so a new bomb stands still until something enables the tween.
    alarm->SetEnabled(false);
}

// The jelly monster's full looks after its six hungry ones, its frame player on the sprite child, the
// sparkles of its tap hint and a pulsing ring around it (both shown only while it is full).
void AddJellyMonParts(engine::GameObject& root, engine::SpriteRenderer& renderer, Item& item) {
    // The full looks are appended in this colour order. With the six hungry ones already in the
    // list they take indices 6 to 11, RED at 6 and ORANGE at 11.
    for (const char* colour : {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"})
        if (const engine::Sprite* full =
                engine::SpriteStore::Find(std::string("item_JellyMon_Full_") + colour))
            item.List_KindSprite.push_back(full);
    // The frame player writes to the same renderer that shows the piece's normal look, so it must
    // not start by itself.
    auto* anim = renderer.gameObject().AddComponent<engine::SpriteAnimation>();
    anim->target = &renderer;
    anim->playOnAwake = false;
    anim->loop = false;

    engine::GameObject* touch = root.scene().CreateGameObject("TouchEffect", &root);
    touch->transform().SetLocalPosition({0, 0, kJellyMonHintZ});
    auto* sparks = touch->AddComponent<engine::ParticleSystem>();
    sparks->main.duration = 1;
    sparks->main.startLifetime = kJellyMonSparkLife;
    sparks->main.startSpeed = kJellyMonSparkSpeed;
    sparks->main.startSize = kJellyMonSparkSize;
    sparks->main.startColor = engine::Color::FromHex(0xFFF2A0);
    sparks->main.playOnAwake = false;
    // Eight sparks a second that live 0.6 s keep about five in view. Each travels 0.25 * 0.6 =
    // 0.15 units after leaving the edge of the 0.3 circle.
    sparks->emission.rateOverTime = kJellyMonSparkRate;
    sparks->shape.type = engine::ParticleSystem::ShapeType::Circle;
    sparks->shape.radius = kJellyMonSparkRadius;
    sparks->shape.emitFromEdge = true;
    sparks->sizeOverLifetime.enabled = true;
    sparks->material.sprite = engine::SpriteStore::Find("fx_spark");
    touch->SetActive(false);

    engine::GameObject* tutorial = root.scene().CreateGameObject("TutorialEffect", &root);
    tutorial->transform().SetLocalPosition({0, 0, kJellyMonHintZ});
    auto* ring = tutorial->AddComponent<engine::SpriteRenderer>();
    ring->sprite = engine::SpriteStore::Find("fx_ring");
    ring->color = engine::Color::FromHex(0xFFF2A0);
    auto* pulse = tutorial->AddComponent<engine::TweenScale>();
    // With a ring sprite half a cell (0.36) wide, these scales swing its width between 0.54 and
    // about 0.61, which stays inside the 0.72 cell. The pulse takes twice as long each way as the
    // bomb's alarm.
    pulse->from = {kJellyMonRingMin, kJellyMonRingMin, 1};
    pulse->to = {kJellyMonRingMax, kJellyMonRingMax, 1};
    pulse->duration = kAlarmPeriod * 2;
    pulse->style = engine::UITweener::Style::PingPong;
    tutorial->SetActive(false);
}

// Assembles one copy on an empty root. The order matters: the time bomb's label and alarm already
// exist when its component is added, while the jelly monster's parts need the finished item
// because they extend its sprite list.
void BuildPiece(engine::GameObject& root, const ItemTemplate& t) {
    engine::GameObject* spriteObject = root.scene().CreateGameObject("Sprite", &root);
    auto* renderer = spriteObject->AddComponent<engine::SpriteRenderer>();
    if (t.m_ItemType == ItemType::TimeBomb)
        AddTimeBombParts(root, *spriteObject);

    Item* item = AddPiece(t.m_ItemType, root);
    item->CreateScore = t.CreateScore;
    item->DestoryScore = t.DestoryScore;
    item->Match = t.Match;
    item->Switch = t.Switch;
    item->Drop = t.Drop;
    item->m_Brust = t.m_Brust;
    item->ArountBrust = t.ArountBrust;
    item->HaveNextItem = t.HaveNextItem;
    item->List_KindSprite = ItemPrefabs::KindSprites(t.m_ItemType);
    // The list is empty when the art is not loaded, and front() on an empty vector is undefined;
    // the renderer then keeps its default.
    if (!item->List_KindSprite.empty())
        renderer->sprite = item->List_KindSprite.front();
    // Has to follow the assignment of List_KindSprite, which would otherwise wipe the full looks
    // added here.
    if (t.m_ItemType == ItemType::JellyMon)
        AddJellyMonParts(root, *renderer, *item);

    // The collider sits on the root, so scaling the sprite child, as the alarm does, leaves the
    // touch area at one cell.
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->size = {ItemPrefabs::kColliderSize, ItemPrefabs::kColliderSize};
}

}  // namespace

// Walks the enum table, so the entries and later the rows come out in enum table order. Kinds that
// NeedsTemplate turns down get no entry.
ItemPrefabs ItemPrefabs::Build(const KindTemplates& table) {
    ItemPrefabs prefabs;
    for (const auto& entry : EnumTable<ItemType>::kEntries) {
        if (!KindTemplates::NeedsTemplate(entry.value))
            continue;
        ItemTemplate t;
        if (const ItemTemplate* row = table.Item(entry.value))
            t = *row;
        // Set after the row is copied, so it also holds for a kind without a row. BuildPiece picks
        // the class, the art and the extra parts by this field.
        t.m_ItemType = entry.value;
        auto prefab = std::make_unique<engine::Prefab>();
        prefab->name = "item_" + std::string(entry.name);
        // The closure keeps its own copy of the settings, so the kind table need not live on after
        // Build.
        prefab->build = [t](engine::GameObject& root) { BuildPiece(root, t); };
        // The prefab itself stays on the heap; only the owning pointer moves when the vector grows
        // or the result is returned, which keeps its address stable.
        prefabs.m_Entries.push_back({entry.value, std::move(prefab)});
    }
    return prefabs;
}

// Scans the entries in order. The pointer remains owned by this object, so callers must not delete
// it.
const engine::Prefab* ItemPrefabs::Find(ItemType type) const {
    for (const Entry& e : m_Entries)
        if (e.type == type)
            return e.prefab.get();
    return nullptr;
}

// Copies kinds and borrowed pointers into a new list; changing that list leaves the templates
// untouched.
std::vector<ItemObj> ItemPrefabs::Rows() const {
    std::vector<ItemObj> rows;
    rows.reserve(m_Entries.size());
    for (const Entry& e : m_Entries)
        rows.push_back({e.type, e.prefab.get()});
    return rows;
}

// Tries the coloured names first, in ColorType order, so index 0 is RED. The colour set counts
// only when complete, which spares callers a list with gaps.
std::vector<const engine::Sprite*> ItemPrefabs::KindSprites(ItemType type) {
    const std::string base = "item_" + std::string(EnumName(type));
    std::vector<const engine::Sprite*> sprites;
    for (int c = static_cast<int>(ColorType::RED); c <= static_cast<int>(ColorType::ORANGE); ++c) {
        const engine::Sprite* s =
            engine::SpriteStore::Find(base + "_" + std::string(EnumName(static_cast<ColorType>(c))));
        // One absent colour already rules out a full set, so the search stops: if the third name
        // is not found, two sprites are held and the size check below fails.
        if (!s)
            break;
        sprites.push_back(s);
    }
    // Six is the number of colours from RED to ORANGE; if that range changes, this number has to
    // change with it, or coloured kinds fall through to the single sprite.
    if (sprites.size() == 6)
        return sprites;
    // Drops a partial colour set before trying the plain name, so the result is six looks, one, or
    // none.
    sprites.clear();
    if (const engine::Sprite* single = engine::SpriteStore::Find(base))
        sprites.push_back(single);
    return sprites;
}
