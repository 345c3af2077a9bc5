/*
 * Finds asset bytes by path and keeps the registered prefabs, all in one process-wide state that
 * the static methods share. A path given to a read, a mount or a prefab call is checked first, and
 * a bad one is logged and refused. Reads then try the mounted bytes and fall back to a file under
 * the root folder. Prefabs come solely from RegisterPrefab, so one has to be registered before
 * LoadPrefab can find it.
 */
#include "engine/resource/Resources.h"

#include <fstream>
#include <functional>
#include <map>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Resource files are small; anything past this is a mistake, not an asset.
constexpr std::uintmax_t kMaxFileBytes = 256ull << 20;

struct ResourceState {
    std::optional<std::filesystem::path> root;
    std::map<std::string, std::vector<uint8_t>, std::less<>> mounts;
    // Node-based on purpose: a Prefab's address is its identity and must survive later inserts.
    std::map<std::string, Prefab, std::less<>> prefabs;
};

// Built on the first call, so code that runs during static initialisation can use it too.
ResourceState& State() {
    static ResourceState state;
    return state;
}

// Why a path is refused, or nullptr when it is fine.
const char* PathProblem(std::string_view path) {
    if (path.empty())
        return "empty path";
    if (path.front() == '/')
        return "absolute path";
    if (path.find('\\') != std::string_view::npos)
        return "backslash in path";
    if (path.find('\0') != std::string_view::npos)
        return "NUL in path";
    // Walks the path one segment at a time. "ui/Shop" gives "ui", then "Shop", and passes. "ui/"
    // gives "ui", then start is 3, the length of the path; substr accepts that position and
    // returns an empty segment, so a trailing slash is refused.
    size_t start = 0;
    while (true) {
        const size_t end = path.find('/', start);
        const std::string_view segment =
            path.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty())
            return "empty segment in path";
        if (segment == "." || segment == "..")
            return "'.' or '..' segment in path";
        if (end == std::string_view::npos)
            return nullptr;
        start = end + 1;
    }
}

bool CheckPath(std::string_view path, std::string_view action) {
    if (const char* problem = PathProblem(path)) {
        EngineLog::Error("Resources: refused to " + std::string(action) + " '" + std::string(path) +
                         "': " + problem);
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file, or a folder at that path, is an ordinary miss and is not logged; the
    // failures below are.
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The size is tested before the buffer is allocated. A file of exactly 268435456 bytes still
    // passes.
    if (ec || size > kMaxFileBytes) {
        EngineLog::Error("Resources: cannot read '" + file.string() +
                         "': " + (ec ? ec.message() : std::string("file too large")));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // read() fails if the stream did not open or delivers fewer bytes than asked for, so a
    // half-filled buffer is not returned. An empty file asks for 0 bytes and yields an empty
    // vector.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        EngineLog::Error("Resources: cannot read '" + file.string() + "'");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
}

// The default is stored once resolved, so an assets folder that appears later is not picked up.
const std::filesystem::path& Resources::Root() {
    auto& root = State().root;
    if (!root)
        root = DefaultRoot();
    return *root;
}

std::filesystem::path Resources::DefaultRoot() {
    std::error_code ec;
    // If the link cannot be read, the fallback is a relative "assets", which depends on the
    // current directory.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path besideExe =
        ec ? std::filesystem::path("assets") : exe.parent_path() / "assets";
    if (std::filesystem::is_directory(besideExe, ec))
        return besideExe;
#ifdef THREEMATCH_ASSET_OUT
    if (std::filesystem::is_directory(THREEMATCH_ASSET_OUT, ec))
        return THREEMATCH_ASSET_OUT;
#endif
    return besideExe;
}

bool Resources::IsValidPath(std::string_view path) {
    return PathProblem(path) == nullptr;
}

std::optional<std::vector<uint8_t>> Resources::ReadBytes(std::string_view path) {
    if (!CheckPath(path, "read"))
        return std::nullopt;
    const auto& mounts = State().mounts;
    // Hands out a copy, so the caller may change the bytes without touching the mount.
    if (auto it = mounts.find(path); it != mounts.end())
        return it->second;
    return ReadFile(Root() / std::filesystem::path(path));
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    auto bytes = ReadBytes(path);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Resources::Exists(std::string_view path) {
    if (!CheckPath(path, "look up"))
        return false;
    if (State().mounts.contains(path))
        return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(Root() / std::filesystem::path(path), ec);
}

bool Resources::Mount(std::string_view path, std::vector<uint8_t> bytes) {
    if (!CheckPath(path, "mount"))
        return false;
    State().mounts.insert_or_assign(std::string(path), std::move(bytes));
    return true;
}

bool Resources::MountText(std::string_view path, std::string_view text) {
    return Mount(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Needs no path check: a refused path never got into the map, so it is simply not found.
void Resources::Unmount(std::string_view path) {
    auto& mounts = State().mounts;
    if (auto it = mounts.find(path); it != mounts.end())
        mounts.erase(it);
}

void Resources::UnmountAll() {
    State().mounts.clear();
}

bool Resources::RegisterPrefab(std::string_view path, Prefab prefab) {
    if (!CheckPath(path, "register prefab"))
        return false;
    // Assigns into an existing node, so a Prefab already handed out keeps its address.
    State().prefabs.insert_or_assign(std::string(path), std::move(prefab));
    return true;
}

// Both a refused and an unregistered path give nullptr, but only the refused one is logged.
const Prefab* Resources::LoadPrefab(std::string_view path) {
    if (!CheckPath(path, "load prefab"))
        return nullptr;
    const auto& prefabs = State().prefabs;
    auto it = prefabs.find(path);
    return it == prefabs.end() ? nullptr : &it->second;
}

void Resources::ClearPrefabs() {
    State().prefabs.clear();
}

}  // namespace engine
