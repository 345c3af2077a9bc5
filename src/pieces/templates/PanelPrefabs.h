#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Prefab.h"
#include "match/stage/enums/PanelType.h"
#include "pieces/PanelManager.h"

class KindTemplates;

// The panel templates of every kind, made from the kind table and the board-art atlas
// "Board/Panels". Each template is a root with the kind's component (switches, scores and Defence
// from its table row), a child "Sprite" showing List_Sprite entry 0, a one-cell collider where the
// cell holds no piece (so a tool can still be used there), and the kind's own children: the creator's
// handle, the mask of holes and warp ends, the warp particles, the belt's mask, particle and two arrows.
// Sprites are looked up when a copy is made, so the atlas may be loaded after Build.
class PanelPrefabs {
  public:
    static constexpr std::string_view kHandleSprite = "panel_Creator_Handle";
    static constexpr float kHoleMaskDepth = 0.5f;  // the hole's mask lies just in front of the pieces

    // One template per PanelType; a kind without a table row keeps the construction defaults.
    static PanelPrefabs Build(const KindTemplates& templates);

    // Null for a value that is not a kind. The address stays valid while this object lives.
    const engine::Prefab* Get(PanelType type) const;
    // One row per kind, in the order of the kind list.
    std::vector<PanelObj> Rows() const;
    // Replaces the maker's template table with Rows().
    void FillList(PanelManager& maker) const;

    // The sprite names of a kind's List_Sprite, entry d - 1 first for d = 1..; empty for a kind drawn
    // by nothing.
    static std::vector<std::string> SpriteNames(PanelType type);
    // Every sprite name the templates ask for.
    static std::vector<std::string> AllSpriteNames();

  private:
    struct Entry {
        PanelType type;
        std::unique_ptr<engine::Prefab> prefab;  // owned here so its address, the pool's key, is stable
    };
    std::vector<Entry> m_prefabs;
};
