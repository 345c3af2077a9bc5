#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Prefab.h"
#include "match/stage/enums/ItemType.h"
#include "pieces/ItemManager.h"

namespace engine {
struct Sprite;
}
class KindTemplates;

// The templates of every piece kind, made from the authored kind table and the board art: a root
// with the kind's piece component (switches and scores from the table) and a one-cell collider, and
// a child "Sprite" that draws it. The templates keep their addresses for as long as this lives, so
// the pool can key on them. Sprites are looked up when a copy is made, so the art may load after Build.
class ItemPrefabs {
  public:
    static constexpr float kColliderSize = 0.72f;  // one board cell

    // One template per kind that is ever a piece; a kind missing from the table keeps the piece
    // defaults.
    static ItemPrefabs Build(const KindTemplates& table);

    // Null for a kind without a template.
    const engine::Prefab* Find(ItemType type) const;
    size_t Count() const { return m_Entries.size(); }
    // The maker's template table, one row per kind.
    std::vector<ItemObj> Rows() const;
    void Fill(ItemManager& maker) const { maker.List_Item = Rows(); }

    // A kind's looks from the loaded board art: one per colour for coloured kinds
    // ("item_<kind>_<colour>"), else the single "item_<kind>". Empty when the art is not loaded.
    static std::vector<const engine::Sprite*> KindSprites(ItemType type);

  private:
    struct Entry {
        ItemType type;
        std::unique_ptr<engine::Prefab> prefab;
    };
    std::vector<Entry> m_Entries;
};
