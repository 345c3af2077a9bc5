#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Packed resources: our AES-256 zip archives (engine::PackedArchive), one password for all.
//
// Resource paths are the game's names without extension ("Table/Text", "Data/Stage/12",
// "Data/Stage/Item/MysteryData"); the archive of a path is the file "<path>.zip" in the asset folder,
// read through engine::Resources::ReadBytes (so tests can Mount() one). The build packs them with
// threematch_pack_archive(... ${THREEMATCH_ZIP_PASSWORD_HEX} ...).
//
// The password setting is the hex text of the password's UTF-16LE bytes (four digits a character;
// an odd last digit is ignored). It lives in config/resources.json as "zipPasswordHex" and is read
// on first use (or by LoadPasswordSetting at start-up); it is never logged.
class ZipManager {
  public:
    static constexpr std::string_view kConfigName = "resources";  // config/resources.json

    // Outcome of reading an archive's first entry: text, nothing (no such resource, or an archive
    // with no entry), or an error saying what went wrong (bad archive, wrong password, ...).
    struct TextResult {
        std::optional<std::string> text;
        std::string error;
        bool ok() const { return text.has_value(); }
        bool missing() const { return !text && error.empty(); }
    };

    // "<path>.zip".
    static std::string ArchiveFile(std::string_view resourcePath);

    // Reads config/resources.json. Empty on success, else a message naming file and field.
    static std::string LoadPasswordSetting();
    // Replaces the setting (tests; the start-up copy of GameManager::m_zipCode).
    static void SetPasswordSetting(std::string hex);
    // The setting in use, loading it first when needed; empty when it cannot be loaded.
    static const std::string& PasswordSetting();
    static void ResetStatics();

    // First entry of an archive held in memory as text (a leading byte-order mark dropped).
    static TextResult UnZipText(std::span<const uint8_t> stream, std::string_view password);
    // The packed resource at `resourcePath`, unpacked with the password setting.
    static TextResult LoadResourceText(std::string_view resourcePath);

    // Writes a new archive holding the one file under its file name, protected by `password`
    // (plain text). False when the source file does not exist or the archive cannot be written.
    static bool Zip(const std::string& sourceFileName, const std::string& zipFileName,
                    std::string_view password);
};
