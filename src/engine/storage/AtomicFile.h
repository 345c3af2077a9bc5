#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file all at once: the bytes go to a temporary file in the same folder, which is
// synced, renamed over the target, and then the folder is synced. A crash at any point leaves
// either the old file or the new one, never half of one (a stale temporary file at worst, which
// the next write replaces).
class AtomicFile {
  public:
    // The steps of a write, in order; tests can make one of them fail.
    enum class Step { Create, Write, Sync, Rename, SyncFolder };

    // False with a message on failure; the target is then untouched, except after a failed
    // SyncFolder, when the new file is in place but may not survive a power cut.
    // mode: permissions of a newly made file (the settings file is private; built assets are not).
    static bool Write(const std::filesystem::path& target, std::string_view bytes,
                      std::string* error = nullptr, unsigned mode = 0600);
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);

    // Test seam: the given step fails as the disk would (a Write failure happens after half the
    // bytes are written). Nullopt turns it off.
    static void FailStepForTests(std::optional<Step> step);
};

}  // namespace engine
