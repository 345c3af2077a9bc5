#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/store/ZipManager.h"

// Records as JSON: in packed resources, in the encrypted store, in the stage editor's text files.
//
// A record type T maps itself with nlohmann's to_json / from_json (members named after its fields;
// from_json may throw to refuse a value, with a message naming the member). Every "T or none"
// operation returns nullopt and, when `error` is given, says why; a missing resource or stored value
// is none with an empty error. Main thread only.
//
// The stage, odds-table and tree-table loaders are templates over the record type because those
// records belong to higher layers: DataManager::LoadStage<Stage>(57, 0).
class DataManager {
  public:
    static constexpr std::string_view kDefaultPathStage = "Assets/Data/Stage/";
    // Folder of the editor's stage files ("<Path_Stage><set letter>/<stage>.txt"); relative paths
    // are taken from the working directory. The editor may point it elsewhere.
    static inline std::string Path_Stage{kDefaultPathStage};
    static void ResetStatics();

    static constexpr std::string_view kStageResource = "Data/Stage/";
    static constexpr std::string_view kMysteryResource = "Data/Stage/Item/MysteryData";
    static constexpr std::string_view kTreeResource = "Data/Stage/Item/S_TreeData";

    // "<Path_Stage><'A' + set>/<stage>.txt" etc.; nullopt for a set outside 0..25.
    static std::optional<std::string> StageFile(int stage, int set);
    static std::optional<std::string> MysteryFile(int set);
    static std::optional<std::string> TreeFile(int set);

    // `set` is not used by the loaders: every set reads the one packed resource.
    template <class StageT>
    static std::optional<StageT> LoadStage(int stage, int /*set*/, std::string* error = nullptr) {
        return LoadFromResourceZip<StageT>(std::string(kStageResource) + std::to_string(stage), error);
    }
    template <class StageT>
    static bool SaveStage(int stage, const StageT& csd, int set, std::string* error = nullptr) {
        return SaveToSetFile(StageFile(stage, set), Serialize(csd), error);
    }
    template <class MysteryT>
    static std::optional<MysteryT> LoadMysteryData(int /*set*/, std::string* error = nullptr) {
        return LoadFromResourceZip<MysteryT>(kMysteryResource, error);
    }
    template <class MysteryT>
    static bool SaveMysteryData(const MysteryT& info, int set, std::string* error = nullptr) {
        return SaveToSetFile(MysteryFile(set), Serialize(info), error);
    }
    // A missing resource is none; any other failure is logged as "S_TreeData.txt not exist" and
    // is none too.
    template <class TreeT>
    static std::optional<TreeT> LoadSTreeData(int /*set*/) {
        std::string error;
        auto data = LoadFromResourceZip<TreeT>(kTreeResource, &error);
        if (!data && !error.empty())
            LogTreeDataMissing();
        return data;
    }
    template <class TreeT>
    static bool SaveSTreeData(const TreeT& info, int set, std::string* error = nullptr) {
        return SaveToSetFile(TreeFile(set), Serialize(info), error);
    }

    // Compact JSON text of the record (the cloud payload writer).
    template <class T>
    static std::string Serialize(const T& value) {
        return Dump(nlohmann::json(value));
    }
    template <class T>
    static std::optional<T> Deserialize(std::string_view text, std::string* error = nullptr) {
        std::optional<nlohmann::json> json = Parse(text, error);
        if (!json)
            return std::nullopt;
        try {
            return json->get<T>();
        } catch (const std::exception& e) {
            SetError(error, e.what());
            return std::nullopt;
        }
    }

    // JSON text written as UTF-8 with a byte-order mark; missing folders are made.
    template <class T>
    static bool SaveToFile(const std::string& path, const T& value, std::string* error = nullptr) {
        return WriteTextFile(path, Serialize(value), error);
    }
    template <class T>
    static std::optional<T> LoadFromFile(const std::string& path, std::string* error = nullptr) {
        std::optional<std::string> text = ReadTextFile(path, error);
        return text ? Deserialize<T>(*text, error) : std::nullopt;
    }

    // JSON text stored with SecurityPlayerPrefs::SetString (no flush).
    template <class T>
    static void SaveToPlayerPrefs(const std::string& key, const T& value) {
        StoreText(key, Serialize(value));
    }
    // None when the value is missing or unreadable (it reads as "-1"); a value that is not the
    // record's JSON is logged as "error Load Data <key> <error>" and is none.
    template <class T>
    static std::optional<T> LoadFromPlayerPrefs(const std::string& key, std::string* error = nullptr) {
        std::optional<std::string> text = StoredText(key);
        if (!text)
            return std::nullopt;
        std::string why;
        std::optional<T> value = Deserialize<T>(*text, &why);
        if (!value) {
            LogLoadError(key, why);
            SetError(error, why);
        }
        return value;
    }

    // JSON of the plain-text resource "<path>.json"; none when missing.
    template <class T>
    static std::optional<T> LoadFromResource(std::string_view path, std::string* error = nullptr) {
        std::optional<std::string> text = ResourceText(path);
        return text ? Deserialize<T>(*text, error) : std::nullopt;
    }
    // JSON of the first entry of the packed resource "<path>.zip" (see ZipManager); none when the
    // resource is missing, an error when the archive or its JSON is bad.
    template <class T>
    static std::optional<T> LoadFromResourceZip(std::string_view path, std::string* error = nullptr) {
        ZipManager::TextResult text = ZipManager::LoadResourceText(path);
        if (!text.ok()) {
            SetError(error, text.error);
            return std::nullopt;
        }
        return Deserialize<T>(*text.text, error);
    }

    // Non-template helpers of the operations above.
    static std::string Dump(const nlohmann::json& json);
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error);
    static void SetError(std::string* error, std::string_view why);

  private:
    static bool SaveToSetFile(const std::optional<std::string>& path, const std::string& text,
                              std::string* error);
    static bool WriteTextFile(const std::string& path, const std::string& text, std::string* error);
    static std::optional<std::string> ReadTextFile(const std::string& path, std::string* error);
    static void StoreText(const std::string& key, const std::string& text);
    static std::optional<std::string> StoredText(const std::string& key);
    static std::optional<std::string> ResourceText(std::string_view path);
    static void LogLoadError(const std::string& key, const std::string& why);
    static void LogTreeDataMissing();
};
