#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Prefab.h"

namespace engine {

// Lookup of assets by relative path under one root folder, plus the registry of templates
// (prefabs). Main thread only.
//
// Paths are '/'-separated names relative to the root, e.g. "ui/Shop" or "Data/Stage/12". Absolute
// paths, empty or "." or ".." segments, backslashes and NULs are refused (logged as errors) so that
// a path from a stage file or a stored value can never reach outside the root.
class Resources {
  public:
    // Replaces the root folder (normally once at start-up).
    static void SetRoot(std::filesystem::path root);
    // The root in use: the one set, else DefaultRoot() (resolved on first use).
    static const std::filesystem::path& Root();
    // "assets" next to the running program when that folder exists, else the build's asset output
    // folder when the build names one, else "assets" next to the program.
    static std::filesystem::path DefaultRoot();

    // True when the path is a safe relative resource path (see above); never logs.
    static bool IsValidPath(std::string_view path);

    // Mounted bytes first, then the file under the root. Nullopt when missing, refused or unreadable.
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path);
    // The bytes as they are (no newline or byte-order-mark translation).
    static std::optional<std::string> ReadText(std::string_view path);
    static bool Exists(std::string_view path);

    // An in-memory file that hides the one on disk at the same path (tests, generated data).
    // Returns false (and logs) for a refused path.
    static bool Mount(std::string_view path, std::vector<uint8_t> bytes);
    static bool MountText(std::string_view path, std::string_view text);
    static void Unmount(std::string_view path);
    static void UnmountAll();

    // Registers a template under a path, e.g. "ui/" + a window name. Registering a path again
    // replaces the template in place, so the address handed out before stays valid.
    static bool RegisterPrefab(std::string_view path, Prefab prefab);
    // The registered template, or nullptr. The pointer stays valid until ClearPrefabs().
    static const Prefab* LoadPrefab(std::string_view path);
    static void ClearPrefabs();
};

}  // namespace engine
