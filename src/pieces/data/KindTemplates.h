#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pieces/data/ItemTemplate.h"
#include "pieces/data/PanelTemplate.h"

// The authored template table of every piece kind and panel kind: the plain resource
// "Data/Templates/KindTemplates.json" ({"Items": [...], "Panels": [...]}, one object per kind).
//
// Every row names its kind ("m_ItemType" / "m_PanelType", member names) and sets every value; a
// missing, unknown, misspelt or duplicated name refuses the whole table, so a typo never turns
// into a silently defaulted switch.
class KindTemplates {
  public:
    static constexpr std::string_view kResource = "Data/Templates/KindTemplates";

    // The shipped table; a failure says which file, row and field. None with an empty error when the
    // file is missing.
    static std::optional<KindTemplates> Load(std::string* error = nullptr);
    // A table from JSON text; `file` names it in errors.
    static std::optional<KindTemplates> Parse(std::string_view text, std::string_view file,
                                              std::string* error = nullptr);

    // Markers that are never a piece, so they have no template.
    static bool NeedsTemplate(ItemType type);

    // The kind's row, or null.
    const ItemTemplate* Item(ItemType type) const;
    const PanelTemplate* Panel(PanelType type) const;

    const std::vector<ItemTemplate>& Items() const { return m_Items; }
    const std::vector<PanelTemplate>& Panels() const { return m_Panels; }

  private:
    std::vector<ItemTemplate> m_Items;
    std::vector<PanelTemplate> m_Panels;
};
