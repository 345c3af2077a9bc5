/*
 * Turns the JSON template table into checked rows of item and panel values. Parse hands each of
 * the two lists to ReadList, which calls ReadItem or ReadPanel per row, and those fetch their
 * fields through a RowReader. Failures travel up as exceptions that gain the list name and row
 * index on the way, and Parse turns them into an error text. The caller therefore gets the whole
 * table or nothing.
 */
#include "pieces/data/KindTemplates.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/resource/Resources.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/JsonField.h"

namespace {

using nlohmann::json;

// Reads the named members of one row and refuses any other member.
class RowReader {
  public:
    // Keeps a reference to the row, so the reader must not outlive it.
    explicit RowReader(const json& row) : m_Row(row) {}

    // The lower bound is fixed at 0, so a negative score or Defence is refused. The calls here
    // leave the upper bound at INT_MAX.
    void Int(std::string_view name, int& out, int max = INT_MAX) {
        m_Known.push_back(name);
        JsonField::Int(m_Row, name, out, true, 0, max);
    }
    void Bool(std::string_view name, bool& out) {
        m_Known.push_back(name);
        JsonField::Bool(m_Row, name, out, true);
    }
    template <NamedEnum E>
    void Kind(std::string_view name, E& out) {
        m_Known.push_back(name);
        // The member is required, and the pointer is used below without a null check, so a missing
        // name has to fail inside this call.
        const json* v = JsonField::Member(m_Row, name, true);
        if (!v->is_string())
            JsonField::Fail(name, "not a member name of " + std::string(EnumTable<E>::kTypeName));
        std::optional<E> kind = EnumFromName<E>(v->get<std::string>());
        if (!kind)
            JsonField::Fail(name, "unknown " + std::string(EnumTable<E>::kTypeName) + " \"" +
                                      v->get<std::string>() + "\"");
        out = *kind;
    }
    // The two scores every template carries.
    template <class T>
    void Scores(T& t) {
        Int("CreateScore", t.CreateScore);
        Int("DestoryScore", t.DestoryScore);
    }
    // Call this after the last read. It compares the row with the names noted so far, so a field
    // read later would be refused as unknown. A row with all its proper fields plus "Speed" fails
    // here, naming that key.
    void RefuseOthers() const {
        for (const auto& [key, value] : m_Row.items())
            if (std::find(m_Known.begin(), m_Known.end(), key) == m_Known.end())
                JsonField::Fail(key, "unknown field");
    }

  private:
    const json& m_Row;
    // Views of the names passed to the readers. The callers pass string literals, so the views
    // stay valid.
    std::vector<std::string_view> m_Known;
};

ItemTemplate ReadItem(const json& row) {
    ItemTemplate t;
    RowReader r(row);
    r.Kind("m_ItemType", t.m_ItemType);
    // Tested as soon as the kind is known, so a marker row is refused for its kind and not for
    // some other field.
    if (!KindTemplates::NeedsTemplate(t.m_ItemType))
        JsonField::Fail("m_ItemType", "\"" + std::string(EnumName(t.m_ItemType)) + "\" is never a piece");
    r.Scores(t);
    r.Bool("Match", t.Match);
    r.Bool("Switch", t.Switch);
    r.Bool("Drop", t.Drop);
    r.Bool("m_Brust", t.m_Brust);
    r.Bool("ArountBrust", t.ArountBrust);
    r.Bool("HaveNextItem", t.HaveNextItem);
    r.RefuseOthers();
    return t;
}

// A field added to PanelTemplate also needs a read here, otherwise RefuseOthers rejects the rows
// that set it. The same holds for ReadItem and ItemTemplate.
PanelTemplate ReadPanel(const json& row) {
    PanelTemplate t;
    RowReader r(row);
    r.Kind("m_PanelType", t.m_PanelType);
    r.Scores(t);
    r.Bool("ItemExist", t.ItemExist);
    r.Bool("ItemDrop", t.ItemDrop);
    r.Bool("ItemMatch", t.ItemMatch);
    r.Bool("ItemSwitch", t.ItemSwitch);
    r.Bool("ItemBrust", t.ItemBrust);
    r.Bool("PanelBrust", t.PanelBrust);
    r.Bool("PanelDestroy", t.PanelDestroy);
    r.Bool("ArountBrust", t.ArountBrust);
    r.Bool("TogetherMission", t.TogetherMission);
    r.Int("Defence", t.Defence);
    r.RefuseOthers();
    return t;
}

// Reads the list `name` row by row; an error names the list and the row index.
template <class T, class ReadRow, class KindOf>
std::vector<T> ReadList(const json& j, std::string_view name, ReadRow read, KindOf kindOf) {
    const json* list = JsonField::Member(j, name, true);
    if (!list->is_array())
        JsonField::Fail(name, "not an array of rows");
    std::vector<T> rows;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& row = (*list)[i];
        // Built before the try block so that the handler can use it. The index counts from 0, so
        // "Items row 2" is the third row.
        const std::string where = std::string(name) + " row " + std::to_string(i);
        try {
            JsonField::RequireObject(row, "the row");
            T t = read(row);
            // Compares with the rows already accepted, so the error is reported at the second
            // occurrence of a kind.
            for (const T& earlier : rows)
                if (kindOf(earlier) == kindOf(t))
                    throw std::invalid_argument("\"" + std::string(EnumName(kindOf(t))) + "\" listed twice");
            rows.push_back(t);
        } catch (const std::invalid_argument& e) {
            // Only std::invalid_argument gains the row prefix. Other exceptions, such as the JSON
            // library's own, pass through to Parse, which adds just the file name.
            throw std::invalid_argument(where + ": " + e.what());
        }
    }
    return rows;
}

}  // namespace

bool KindTemplates::NeedsTemplate(ItemType type) {
    return type != ItemType::None && type != ItemType::CondItem_Last;
}

std::optional<KindTemplates> KindTemplates::Parse(std::string_view text, std::string_view file,
                                                  std::string* error) {
    // Editors on some systems save UTF-8 with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::string why;
    std::optional<json> j = DataManager::Parse(text, &why);
    if (!j) {
        DataManager::SetError(error, std::string(file) + ": " + why);
        return std::nullopt;
    }
    try {
        JsonField::RequireObject(*j, "the table");
        // Refuses extra top-level names. A missing "Items" or "Panels" is caught by ReadList,
        // while an empty array is accepted.
        for (const auto& [key, value] : j->items())
            if (key != "Items" && key != "Panels")
                JsonField::Fail(key, "unknown field");
        KindTemplates table;
        table.m_Items =
            ReadList<ItemTemplate>(*j, "Items", ReadItem, [](const ItemTemplate& t) { return t.m_ItemType; });
        table.m_Panels = ReadList<PanelTemplate>(*j, "Panels", ReadPanel,
                                                 [](const PanelTemplate& t) { return t.m_PanelType; });
        return table;
    } catch (const std::exception& e) {
        DataManager::SetError(error, std::string(file) + ": " + e.what());
        return std::nullopt;
    }
}

std::optional<KindTemplates> KindTemplates::Load(std::string* error) {
    const std::string file = std::string(kResource) + ".json";
    std::optional<std::string> text = engine::Resources::ReadText(file);
    // The error text is left untouched, so a caller can tell a missing file from a malformed one
    // if it passed in an empty string.
    if (!text)
        return std::nullopt;
    return Parse(*text, file, error);
}

// Parse does not demand a row for every kind, so null is possible even from a loaded table. The
// pointer refers to this table's own storage and must not be used after the table is gone.
const ItemTemplate* KindTemplates::Item(ItemType type) const {
    auto it = std::find_if(m_Items.begin(), m_Items.end(),
                           [type](const ItemTemplate& t) { return t.m_ItemType == type; });
    return it == m_Items.end() ? nullptr : &*it;
}

const PanelTemplate* KindTemplates::Panel(PanelType type) const {
    auto it = std::find_if(m_Panels.begin(), m_Panels.end(),
                           [type](const PanelTemplate& t) { return t.m_PanelType == type; });
    return it == m_Panels.end() ? nullptr : &*it;
}
