/*
 * Turns stage text into checked records and records back into text. Parse drops a byte order mark,
 * parses the JSON, lets Reader fill a Stage and hands it to StageCheck; the first fault on that
 * path becomes the error of the Result. Reader and Writer both visit a record through its Fields
 * list, so its keys and their order stand in one place. Load feeds Parse from the packed
 * resources, and the nlohmann hooks at the end go through Parse and Write as well.
 */
#include "match/stage/StageFile.h"

#include <concepts>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/store/DataManager.h"
#include "foundation/store/ZipManager.h"
#include "match/stage/StageCheck.h"

namespace {

using Json = nlohmann::ordered_json;

// The stored fields of each record, in file order. One list serves reading and writing.
template <class S, class V>
requires std::same_as<std::remove_const_t<S>, PanelData>
void Fields(S& r, V&& v) {
    v("paneltype", r.paneltype);
    v("defence", r.defence);
    v("value", r.value);
    v("addData", r.addData);
}

template <class S, class V>
requires std::same_as<std::remove_const_t<S>, Pannels>
void Fields(S& r, V&& v) {
    v("listinfo", r.listinfo);
}

template <class S, class V>
requires std::same_as<std::remove_const_t<S>, ConveyerBeltInfo>
void Fields(S& r, V&& v) {
    v("Type", r.Type);
    v("Dir_In", r.Dir_In);
    v("Dir_Out", r.Dir_Out);
    v("WaropIndex", r.WaropIndex);
}

template <class S, class V>
requires std::same_as<std::remove_const_t<S>, MissionInfo>
void Fields(S& r, V&& v) {
    v("type", r.type);
    v("kind", r.kind);
    v("count", r.count);
}

// S is deduced as Stage when reading and as const Stage when writing, which is why the constraint
// strips const. A member that is not listed here is neither read nor written, and the order of the
// calls is the key order of the written file, since ordered_json keeps insertion order.
template <class S, class V>
requires std::same_as<std::remove_const_t<S>, Stage>
void Fields(S& s, V&& v) {
    v("DropDirs", s.DropDirs);
    v("isUseGravity", s.isUseGravity);
    v("panels", s.panels);
    v("items", s.items);
    v("colors", s.colors);
    v("focus", s.focus);
    v("defaultSpawnLine", s.defaultSpawnLine);
    v("foodSpawnLine", s.foodSpawnLine);
    v("SpiralSpawnLine", s.SpiralSpawnLine);
    v("DonutSpawnLine", s.DonutSpawnLine);
    v("TimeBombSpawnLine", s.TimeBombSpawnLine);
    v("MysterySpawnLine", s.MysterySpawnLine);
    v("ChameleonSpawnLine", s.ChameleonSpawnLine);
    v("KeySpawnLine", s.KeySpawnLine);
    v("defaultSpawnLineY", s.defaultSpawnLineY);
    v("foodSpawnLineY", s.foodSpawnLineY);
    v("SpiralSpawnLineY", s.SpiralSpawnLineY);
    v("DonutSpawnLineY", s.DonutSpawnLineY);
    v("TimeBombSpawnLineY", s.TimeBombSpawnLineY);
    v("MysterySpawnLineY", s.MysterySpawnLineY);
    v("ChameleonSpawnLineY", s.ChameleonSpawnLineY);
    v("KeySpawnLineY", s.KeySpawnLineY);
    v("appearColor", s.appearColor);
    v("scoreStar1", s.scoreStar1);
    v("scoreStar2", s.scoreStar2);
    v("scoreStar3", s.scoreStar3);
    v("limit_Move", s.limit_Move);
    v("missionType", s.missionType);
    v("isOrderNMission", s.isOrderNMission);
    v("isOrderSMission", s.isOrderSMission);
    v("isWaferMission", s.isWaferMission);
    v("isFoodMission", s.isFoodMission);
    v("isBearMission", s.isBearMission);
    v("isIceCreamMission", s.isIceCreamMission);
    v("isJamMission", s.isJamMission);
    v("missionInfo", s.missionInfo);
    v("food_MaxExist", s.food_MaxExist);
    v("food_Interval", s.food_Interval);
    v("food_SpawnCnt", s.food_SpawnCnt);
    v("Spiral_MinExist", s.Spiral_MinExist);
    v("Spiral_MaxExist", s.Spiral_MaxExist);
    v("Spiral_Interval", s.Spiral_Interval);
    v("Spiral_SpawnCnt", s.Spiral_SpawnCnt);
    v("Donut_MinExist", s.Donut_MinExist);
    v("Donut_MaxExist", s.Donut_MaxExist);
    v("Donut_Interval", s.Donut_Interval);
    v("Donut_SpawnCnt", s.Donut_SpawnCnt);
    v("TimeBomb_MinExist", s.TimeBomb_MinExist);
    v("TimeBomb_MaxExist", s.TimeBomb_MaxExist);
    v("TimeBomb_Interval", s.TimeBomb_Interval);
    v("TimeBomb_SpawnCnt", s.TimeBomb_SpawnCnt);
    v("TimeBomb_FirstCount", s.TimeBomb_FirstCount);
    v("Bear_MaxExist", s.Bear_MaxExist);
    v("Bear_Interval", s.Bear_Interval);
    v("IceCream_Interval", s.IceCream_Interval);
    v("IceCreamCreator_Interval", s.IceCreamCreator_Interval);
    v("Mystery_SettingType", s.Mystery_SettingType);
    v("Mystery_MinExist", s.Mystery_MinExist);
    v("Mystery_MaxExist", s.Mystery_MaxExist);
    v("Mystery_Interval", s.Mystery_Interval);
    v("Mystery_SpawnCnt", s.Mystery_SpawnCnt);
    v("Chameleon_MinExist", s.Chameleon_MinExist);
    v("Chameleon_MaxExist", s.Chameleon_MaxExist);
    v("Chameleon_Interval", s.Chameleon_Interval);
    v("Chameleon_SpawnCnt", s.Chameleon_SpawnCnt);
    v("Key_MinExist", s.Key_MinExist);
    v("Key_MaxExist", s.Key_MaxExist);
    v("Key_Interval", s.Key_Interval);
    v("Key_SpawnCnt", s.Key_SpawnCnt);
    v("S_Tree_SettingType", s.S_Tree_SettingType);
    v("JewelTreeItem", s.JewelTreeItem);
    v("JewelTreeItemColor", s.JewelTreeItemColor);
}

// Holds for types that have a Fields overload above. The overloads accept exact types, so numbers,
// strings, enumerations and lists do not match and take the other Value branches.
template <class T>
concept Record = requires(T& r) {
    Fields(r, [](const char*, auto&) {});
};

// Keys whose array entries are cells, so an error inside them names the cell.
bool IsPerCellKey(std::string_view key) {
    return key == "DropDirs" || key == "panels" || key == "items" || key == "colors";
}

// Thrown by Reader::Fail and caught in ReadRecord, so reading can stop at any depth without
// passing a status back.
struct ReadFailure {
    std::string field;
    int cell = -1;
    std::string problem;
};

// Reads JSON into records, keeping the path of the value being read for error messages.
class Reader {
  public:
    template <Record R>
    void Object(const Json& j, R& out) {
        if (!j.is_object())
            Fail("expected an object");
        Fields(out, [&](const char* key, auto& field) {
            auto it = j.find(key);
            if (it == j.end() || it->is_null())
                return;  // keeps the default
            // The dot goes in front of nested members only: "panels", then "[12]" from Element,
            // then ".listinfo" join to "panels[12].listinfo".
            m_path.emplace_back(m_path.empty() ? std::string(key) : "." + std::string(key));
            Value(*it, field);
            m_path.pop_back();
        });
    }

    // The path is not unwound when this throws, so a Reader must not be used again after a
    // failure; ReadRecord makes a new one for each text.
    [[noreturn]] void Fail(std::string problem) const {
        std::string field;
        for (const auto& part : m_path)
            field += part;
        throw ReadFailure{field, m_cell, std::move(problem)};
    }

  private:
    void Value(const Json& j, bool& out) {
        if (!j.is_boolean())
            Fail("expected true or false");
        out = j.get<bool>();
    }
    void Value(const Json& j, int& out) {
        out = static_cast<int>(Integer(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    void Value(const Json& j, std::int64_t& out) {
        out = Integer(j, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    }
    void Value(const Json& j, std::string& out) {
        if (!j.is_string())
            Fail("expected a text");
        out = j.get<std::string>();
    }
    template <NamedEnum E>
    void Value(const Json& j, E& out) {
        std::optional<E> value;
        // Names must match the table exactly, case included: "red" is not RED.
        if (j.is_string()) {
            value = EnumFromName<E>(j.get_ref<const std::string&>());
            if (!value)
                Fail("unknown " + std::string(EnumTable<E>::kTypeName) + " name \"" + j.get<std::string>() +
                     "\"");
        } else if (j.is_number_integer()) {
            // Converted to long long, an unsigned number above its maximum would wrap to a
            // negative one, 2^64 - 1 to -1, and be looked up as a value the file does not contain.
            const bool huge =
                j.is_number_unsigned() &&
                j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
            value = huge ? std::nullopt : EnumFromValue<E>(j.get<long long>());
            if (!value)
                Fail("no " + std::string(EnumTable<E>::kTypeName) + " has the value " + j.dump());
        } else {
            Fail("expected a " + std::string(EnumTable<E>::kTypeName) + " name");
        }
        out = *value;
    }
    template <Record R>
    void Value(const Json& j, R& out) {
        // Clears what the target held before, so keys absent from the JSON end up with the
        // defaults of R.
        out = R{};
        Object(j, out);
    }
    template <class T, std::size_t N>
    void Value(const Json& j, std::array<T, N>& out) {
        if (!j.is_array())
            Fail("expected an array of " + std::to_string(N));
        // A fixed list has to be complete: neither a short nor a long one is padded or cut.
        if (j.size() != N)
            Fail("expected " + std::to_string(N) + " entries, found " + std::to_string(j.size()));
        for (std::size_t i = 0; i < N; ++i)
            Element(j[i], i, out[i]);
    }
    template <class T>
    void Value(const Json& j, std::vector<T>& out) {
        if (!j.is_array())
            Fail("expected an array");
        out.assign(j.size(), T{});
        for (std::size_t i = 0; i < j.size(); ++i)
            Element(j[i], i, out[i]);
    }

    template <class T>
    void Element(const Json& j, std::size_t i, T& out) {
        // Only entries directly under a top-level key set the cell. In panels[12].listinfo[0] the
        // path already has three parts at the inner list, so the cell stays 12 instead of becoming
        // 0.
        const bool cellEntry = m_path.size() == 1 && IsPerCellKey(m_path.front());
        const int cellBefore = m_cell;
        if (cellEntry && i < static_cast<std::size_t>(Stage::kCells))
            m_cell = static_cast<int>(i);
        m_path.push_back("[" + std::to_string(i) + "]");
        // A null member keeps its default, but a null list entry is refused. The index is already
        // on the path here, so the error names the entry.
        if (j.is_null())
            Fail("null entry");
        Value(j, out);
        m_path.pop_back();
        // Without this, a fault in a later key such as missionInfo would still name the last cell
        // read.
        m_cell = cellBefore;
    }

    std::int64_t Integer(const Json& j, std::int64_t min, std::int64_t max) {
        if (!j.is_number_integer())
            Fail(j.is_number() ? "expected a whole number" : "expected a number");
        // Must come before the signed read, where a huge unsigned number would wrap and might pass
        // the range test. For an int field, 3000000000 is refused here and -3000000000 by the test
        // below. The cast of max is sound because both callers pass a positive one.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
            Fail("number out of range");
        const std::int64_t value = j.get<std::int64_t>();
        if (value < min || value > max)
            Fail("number out of range");
        return value;
    }

    std::vector<std::string> m_path;
    // Cell of the per-cell entry being read, -1 outside such entries.
    int m_cell = -1;
};

// Writes records; text that is empty and lists that hold nothing are left out.
class Writer {
  public:
    template <Record R>
    static Json Object(const R& r) {
        Json out = Json::object();
        Fields(r, [&](const char* key, const auto& field) {
            if (!IsEmpty(field))
                out[key] = Value(field);
        });
        return out;
    }

  private:
    template <class T>
    static bool IsEmpty(const T& field) {
        // std::array has empty() too, so tuple_size tells it apart: fixed lists are written whole,
        // as Reader expects all their entries. Numbers, booleans, enumerations and records are
        // written even when they equal their defaults.
        if constexpr (std::is_same_v<T, std::string>)
            return field.empty();
        else if constexpr (
            requires { field.empty(); } && !requires { std::tuple_size<T>::value; })
            return field.empty();
        else
            return false;
    }

    // Strings also have begin(), so they are excluded from the list branch; otherwise they would
    // come out as arrays of characters.
    template <class T>
    static Json Value(const T& v) {
        if constexpr (NamedEnum<T>)
            return std::string(EnumName(v));
        else if constexpr (Record<T>)
            return Object(v);
        else if constexpr (requires { v.begin(); } && !std::is_same_v<T, std::string>) {
            Json out = Json::array();
            // Entries are not tested with IsEmpty. A record whose fields are all left out still
            // becomes {}, so later entries keep their index.
            for (const auto& e : v)
                out.push_back(Value(e));
            return out;
        } else
            return Json(v);
    }
};

// The result is a view into the caller's characters, which must outlive it.
std::string_view WithoutBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
}

std::optional<Json> ParseJson(std::string_view text, std::string& problem) {
    try {
        return Json::parse(WithoutBom(text));
    } catch (const nlohmann::json::exception& e) {
        problem = std::string("not JSON text: ") + e.what();
        return std::nullopt;
    }
}

// Reads one record from JSON text; on failure `failure` says where and why.
template <Record R>
bool ReadRecord(std::string_view text, R& out, ReadFailure& failure) {
    // On a syntax error failure.field stays empty, which marks the fault as one of the whole text.
    std::optional<Json> json = ParseJson(text, failure.problem);
    if (!json)
        return false;
    try {
        // Fields are filled one after another, so after a failure `out` may be half read; callers
        // discard it.
        Reader().Object(*json, out);
    } catch (const ReadFailure& caught) {
        failure = caught;
        return false;
    }
    return true;
}

// Indent -1 puts everything on one line. With the replace handler, invalid UTF-8 in a string
// becomes U+FFFD instead of making dump throw.
std::string Dump(const Json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

StageFile::Result StageFile::Parse(std::string_view text, int stageNumber) {
    Result result;
    result.error.stage = stageNumber;
    Stage stage;
    if (ReadFailure failure; !ReadRecord(text, stage, failure)) {
        result.error.field = std::move(failure.field);
        result.error.cell = failure.cell;
        result.error.problem = std::move(failure.problem);
        return result;
    }
    if (std::optional<StageError> bad = StageCheck::Check(stage)) {
        result.error = std::move(*bad);
        // The assignment above overwrote the number set at the start with the 0 that Check leaves,
        // so it is set again.
        result.error.stage = stageNumber;
        return result;
    }
    result.stage = std::move(stage);
    return result;
}

std::string StageFile::Write(const Stage& stage) {
    return Dump(Writer::Object(stage));
}

StageFile::Result StageFile::Load(int stageNumber) {
    ZipManager::TextResult text =
        ZipManager::LoadResourceText(std::string(DataManager::kStageResource) + std::to_string(stageNumber));
    if (!text.ok()) {
        Result result;
        result.error.stage = stageNumber;
        // Result::missing() looks at the problem text and not at the stage number, so it still
        // holds with the number filled in.
        result.error.problem = text.error;  // empty: no such stage
        return result;
    }
    return Parse(*text.text, stageNumber);
}

// Checks types, ranges and names only; StageCheck is not run. `field` is also overwritten on
// success, with an empty text, while `problem` is then left as it was.
std::optional<ConveyerBeltInfo> StageFile::ParseBeltInfo(std::string_view text, std::string& field,
                                                         std::string& problem) {
    ConveyerBeltInfo info;
    ReadFailure failure;
    const bool ok = ReadRecord(text, info, failure);
    field = std::move(failure.field);
    if (ok)
        return info;
    problem = std::move(failure.problem);
    return std::nullopt;
}

std::string StageFile::WriteBeltInfo(const ConveyerBeltInfo& info) {
    return Dump(Writer::Object(info));
}

// Stage number 0 makes the message start with "stage ?". `stage` is assigned only after a full
// success, so a throw leaves the caller's record unchanged.
void from_json(const nlohmann::json& j, Stage& stage) {
    StageFile::Result result = StageFile::Parse(Dump(Json(j)), 0);
    if (!result.ok())
        throw std::invalid_argument(result.error.Message());
    stage = std::move(*result.stage);
}

void to_json(nlohmann::json& j, const Stage& stage) {
    // Write's text is parsed again because Writer builds an ordered_json, a different type from
    // the json wanted here.
    j = nlohmann::json::parse(StageFile::Write(stage));
}
