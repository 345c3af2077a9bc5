/*
 * Holds settings as text in a sorted map between a load and explicit saves. Opening a folder
 * empties the map, then fills it from the JSON file; an unusable file leaves it empty. Typed
 * getters and setters convert from and to that text, and a real change sets a dirty flag that
 * tells Flush() whether to write. A successful save through AtomicFile clears the flag.
 */
#include "engine/storage/SettingsStore.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// A settings file is a few kilobytes; past this it is not ours.
constexpr std::uintmax_t kMaxFileBytes = 16ull << 20;
constexpr int kMaxCorruptCopies = 100;

bool MakeFolder(const std::filesystem::path& dir, std::string& error) {
    std::filesystem::path built;
    // Creates each prefix in turn: a/b/c makes a, then a/b, then a/b/c. Levels that already exist
    // keep their permissions.
    for (const auto& part : dir) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create '" + built.string() + "': " + std::strerror(errno);
            return false;
        }
    }
    std::error_code ec;
    // mkdir() also reports EEXIST for a plain file of that name, so the end result is checked.
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "'" + dir.string() + "' is not a folder";
        return false;
    }
    return true;
}

bool IsUtf8(std::string_view text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

template <class T>
bool ParseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used: 12 parses, while 12abc stops early and fails, as does an empty
    // text.
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::filesystem::path SettingsStore::DefaultDataDir() {
    // XDG asks to ignore a relative value.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "threematch";
    }
    const char* home = std::getenv("HOME");
    // A missing or relative HOME falls back to the user's entry in the password database; without
    // that too, the folder is relative to the working directory.
    if (!home || home[0] != '/') {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || home[0] == '\0')
        return std::filesystem::path("threematch-data");
    return std::filesystem::path(home) / ".local" / "share" / "threematch";
}

bool SettingsStore::Open(const std::filesystem::path& dataDir) {
    m_dataDir = dataDir.empty() ? DefaultDataDir() : dataDir;
    // Cleared before the folder is tried, so a failed Open() leaves an empty store, not the
    // previous folder's values.
    m_values.clear();
    m_dirty = false;
    std::string error;
    m_opened = MakeFolder(m_dataDir, error);
    if (!m_opened) {
        EngineLog::Error("SettingsStore: " + error + "; settings will not be saved");
        return false;
    }
    Load();
    return true;
}

void SettingsStore::Load() {
    const std::filesystem::path file = FilePath();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return;
    if (status.type() != std::filesystem::file_type::regular) {
        SetAsideCorruptFile("not a regular file");
        return;
    }
    // On an error file_size() returns the largest possible value, so an unreadable size takes this
    // branch too.
    if (std::filesystem::file_size(file, ec) > kMaxFileBytes) {
        SetAsideCorruptFile("file too large");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        SetAsideCorruptFile("cannot read");
        return;
    }
    // With exceptions turned off, bad text, an empty file included, gives a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetAsideCorruptFile(doc.is_discarded() ? "not JSON" : "not a JSON object");
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        // Strings are kept without their quotes, other values as JSON text: the number 5 becomes
        // the text 5, which GetInt() can parse. The next save writes it as a string.
        m_values.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

void SettingsStore::SetAsideCorruptFile(const std::string& reason) {
    const std::filesystem::path file = FilePath();
    std::filesystem::path copy;
    std::error_code ec;
    // Looks for the first free name: .corrupt, then .corrupt.1, .corrupt.2 and so on.
    for (int n = 0; n < kMaxCorruptCopies; ++n) {
        copy = file;
        copy += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        if (!std::filesystem::exists(copy, ec))
            break;
    }
    std::filesystem::rename(file, copy, ec);
    EngineLog::Error("SettingsStore: '" + file.string() + "' is unusable (" + reason + "); " +
                     (ec ? "could not move it aside: " + ec.message() : "moved to '" + copy.string() + "'") +
                     "; starting empty");
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? std::string(fallback) : it->second;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (!IsUtf8(key) || !IsUtf8(value)) {
        EngineLog::Error("SettingsStore: refused a key or value that is not valid UTF-8");
        return;
    }
    auto it = m_values.find(key);
    // Storing the same text again leaves the dirty flag alone, so it causes no disk write.
    if (it != m_values.end() && it->second == value)
        return;
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), std::string(value));
    } else {
        it->second = std::string(value);
    }
    m_dirty = true;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return m_values.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (auto it = m_values.find(key); it != m_values.end()) {
        m_values.erase(it);
        m_dirty = true;
    }
}

void SettingsStore::DeleteAll() {
    if (m_values.empty())
        return;
    m_values.clear();
    m_dirty = true;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    auto it = m_values.find(key);
    int value = 0;
    return it != m_values.end() && ParseWhole(it->second, value) ? value : fallback;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    auto it = m_values.find(key);
    float value = 0;
    // from_chars() accepts inf and nan as floats, so parsing alone does not prove the value
    // finite.
    return it != m_values.end() && ParseWhole(it->second, value) && std::isfinite(value) ? value : fallback;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        EngineLog::Error("SettingsStore: refused a non-finite value for '" + std::string(key) + "'");
        return;
    }
    // The largest float takes 39 digits in fixed notation, so the buffer has room to spare. 0.1f
    // is stored as 0.1.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    SetString(key, ec == std::errc() ? std::string_view(buffer, static_cast<size_t>(end - buffer)) : "0");
}

bool SettingsStore::Flush() {
    if (!m_opened) {
        EngineLog::Error("SettingsStore: flush without an open data folder");
        return false;
    }
    if (!m_dirty)
        return true;
    // Both ways into the map, the JSON parser and SetString(), reject invalid UTF-8, so dump()
    // does not throw on this text.
    const nlohmann::json doc(m_values);
    std::string error;
    // The folder may have been removed while the game ran (a user clearing data).
    if (!MakeFolder(m_dataDir, error) || !AtomicFile::Write(FilePath(), doc.dump(2) + "\n", &error)) {
        EngineLog::Error("SettingsStore: save failed: " + error);
        return false;
    }
    // A failed save returns earlier with the flag still set, so the next Flush() tries again.
    m_dirty = false;
    return true;
}

}  // namespace engine
