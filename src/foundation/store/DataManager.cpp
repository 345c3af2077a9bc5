/*
 * Does the work behind the record templates of DataManager that does not depend on the record
 * type: file paths, JSON text, files, the encrypted store and logging. Saving goes from Dump to
 * WriteTextFile or StoreText; loading goes from ReadTextFile, StoredText or ResourceText to Parse.
 * Failures travel as nullopt or false, with the reason in an optional error string, so callers
 * need not catch parse exceptions.
 */
#include "foundation/store/DataManager.h"

#include <filesystem>

#include "engine/resource/Resources.h"
#include "foundation/core/Util.h"
#include "foundation/store/JFileMgr.h"
#include "foundation/store/SecurityPlayerPrefs.h"

namespace {

// What a missing or unreadable stored value reads as.
constexpr std::string_view kMissing = "-1";

// Maps 0 to "A/" and 25 to "Z/" below Path_Stage. The check keeps the letter arithmetic inside the
// alphabet, and the three path functions pass its nullopt on.
std::optional<std::string> SetFolder(int set) {
    if (set < 0 || set > 25)
        return std::nullopt;
    return DataManager::Path_Stage + static_cast<char>('A' + set) + "/";
}

}  // namespace

void DataManager::ResetStatics() {
    Path_Stage = std::string(kDefaultPathStage);
}

// With the default Path_Stage, stage 57 of set 0 gives "Assets/Data/Stage/A/57.txt".
std::optional<std::string> DataManager::StageFile(int stage, int set) {
    std::optional<std::string> folder = SetFolder(set);
    return folder ? std::optional(*folder + std::to_string(stage) + ".txt") : std::nullopt;
}

std::optional<std::string> DataManager::MysteryFile(int set) {
    std::optional<std::string> folder = SetFolder(set);
    return folder ? std::optional(*folder + "Item/MysteryData.txt") : std::nullopt;
}

std::optional<std::string> DataManager::TreeFile(int set) {
    std::optional<std::string> folder = SetFolder(set);
    return folder ? std::optional(*folder + "Item/S_TreeData.txt") : std::nullopt;
}

std::string DataManager::Dump(const nlohmann::json& json) {
    // Text that is not UTF-8 cannot be written as JSON; it is replaced rather than thrown on.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> DataManager::Parse(std::string_view text, std::string* error) {
    try {
        // The parser throws on malformed text; the handler turns that into nullopt so that
        // Deserialize can return early.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        SetError(error, e.what());
        return std::nullopt;
    }
}

void DataManager::SetError(std::string* error, std::string_view why) {
    if (error)
        *error = std::string(why);
}

bool DataManager::SaveToSetFile(const std::optional<std::string>& path, const std::string& text,
                                std::string* error) {
    // An empty path means that the path functions refused the set number, hence the wording of the
    // message.
    if (!path) {
        SetError(error, "the data set must be 0 to 25 (A to Z)");
        return false;
    }
    return WriteTextFile(*path, text, error);
}

bool DataManager::WriteTextFile(const std::string& path, const std::string& text, std::string* error) {
    const std::filesystem::path folder = std::filesystem::path(JFileMgr::NormalizePath(path)).parent_path();
    // A bare file name has no parent folder, so there is nothing to create and the write goes
    // ahead.
    if (!folder.empty() && !JFileMgr::Directory_Create(folder.string(), error))
        return false;
    return JFileMgr::File_Create_String(path, text, error);
}

std::optional<std::string> DataManager::ReadTextFile(const std::string& path, std::string* error) {
    return JFileMgr::File_Read_String(path, error);
}

void DataManager::StoreText(const std::string& key, const std::string& text) {
    SecurityPlayerPrefs::SetString(key, text);
}

std::optional<std::string> DataManager::StoredText(const std::string& key) {
    std::string text = SecurityPlayerPrefs::GetString(key, kMissing);
    // The marker is compared as text, so a value whose whole JSON text is -1 also reads as
    // missing. Records that are JSON objects cannot collide with it.
    if (text == kMissing)
        return std::nullopt;
    return text;
}

std::optional<std::string> DataManager::ResourceText(std::string_view path) {
    return engine::Resources::ReadText(std::string(path) + ".json");
}

void DataManager::LogLoadError(const std::string& key, const std::string& why) {
    Util::Debug::LogError("error Load Data " + key + " " + why);
}

void DataManager::LogTreeDataMissing() {
    Util::Debug::LogError("S_TreeData.txt not exist");
}
