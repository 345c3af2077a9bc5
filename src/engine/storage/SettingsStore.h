#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// String keys to string values, kept in memory and written to one file (a JSON object) on
// Flush(). The file is settings.json in the data folder: by default $XDG_DATA_HOME/threematch,
// else $HOME/.local/share/threematch; the game's --data-dir replaces the whole folder.
//
// Bad data never stops the game: a file that cannot be read or parsed is logged, renamed aside
// with a ".corrupt" suffix (nothing is lost) and the store starts empty. A non-text value in the
// file is kept as its JSON text. Main thread only.
class SettingsStore {
  public:
    static constexpr std::string_view kFileName = "settings.json";

    // An empty store that touches no disk until Open().
    SettingsStore() = default;
    explicit SettingsStore(const std::filesystem::path& dataDir) { Open(dataDir); }

    // Loads the store of a data folder (empty: DefaultDataDir()), creating the folder with mode
    // 0700 if needed. Unsaved changes of the previous folder are dropped. False when the folder
    // cannot be made; the store then stays usable in memory but Flush() fails.
    bool Open(const std::filesystem::path& dataDir = {});
    static std::filesystem::path DefaultDataDir();
    // The folder in use (empty before Open); other files of the player go here too.
    const std::filesystem::path& DataDir() const { return m_dataDir; }
    std::filesystem::path FilePath() const { return m_dataDir / kFileName; }

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Refuses (and logs) a key or value that is not valid UTF-8, as the file could not hold it.
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Decimal text; a value that does not parse completely, or is out of range, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    // Shortest decimal text that reads back to the same float; non-finite values are refused.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetFloat(std::string_view key, float value);

    // Writes the file if anything changed since the last good flush. True when the file on disk
    // now holds the store.
    bool Flush();
    bool HasUnsavedChanges() const { return m_dirty; }

  private:
    void Load();
    void SetAsideCorruptFile(const std::string& reason);

    std::filesystem::path m_dataDir;
    bool m_opened = false;
    bool m_dirty = false;
    std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace engine
