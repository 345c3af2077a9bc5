/*
 * Turns a packed resource into text: the path becomes an archive name, the bytes come from the
 * asset folder, and the first entry is unpacked with one process-wide password setting.
 * LoadResourceText and UnZipText share UnpackFirstText, so both report text, nothing or an error
 * in the same way. The setting is kept as hex and decoded at each unpack, whereas Zip takes a
 * plain password and does not touch the setting.
 */
#include "foundation/store/ZipManager.h"

#include <filesystem>
#include <vector>

#include "engine/resource/HexPassword.h"
#include "engine/resource/PackedArchive.h"
#include "engine/resource/PackedArchiveWriter.h"
#include "engine/resource/Resources.h"
#include "foundation/core/GameConfig.h"
#include "foundation/store/JFileMgr.h"

namespace {

struct PasswordState {
    std::string hex;
    bool loaded = false;
};

PasswordState& Password() {
    static PasswordState state;
    return state;
}

ZipManager::TextResult Failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

// Takes the archive bytes by value so a file just read is handed over without another copy.
ZipManager::TextResult UnpackFirstText(std::vector<uint8_t> stream, std::string_view password) {
    // The hex text is two bytes a character, low byte first: "4100" gives "A", and "41007" gives
    // the same because the odd digit is ignored.
    auto decoded = engine::DecodeHexUtf16Password(password, engine::OddHexDigit::Ignore);
    if (!decoded)
        return Failure("bad zip password setting: " + decoded.error());
    auto archive = engine::PackedArchive::Open(std::move(stream), decoded.value());
    if (!archive)
        return Failure(archive.error());
    // An archive without entries gives the empty result, which missing() reports, not an error.
    if (archive->EntryNames().empty())
        return {};
    auto bytes = archive->ReadFirst();
    if (!bytes)
        return Failure(bytes.error());
    std::string text(bytes->begin(), bytes->end());
    // Left in place, the mark would become part of the first field a parser reads.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return {std::move(text), {}};
}

}  // namespace

std::string ZipManager::ArchiveFile(std::string_view resourcePath) {
    return std::string(resourcePath) + ".zip";
}

std::string ZipManager::LoadPasswordSetting() {
    std::string error;
    std::optional<GameConfig> cfg = GameConfig::Load(kConfigName, error);
    if (!cfg)
        return error;
    std::string hex = cfg->RequireString("zipPasswordHex");
    // Both checks run only while no problem is latched, so the message tells of the first one.
    if (cfg->Ok() && hex.empty())
        cfg->Fail("zipPasswordHex", "empty");
    if (cfg->Ok() && !engine::DecodeHexUtf16Password(hex, engine::OddHexDigit::Ignore))
        cfg->Fail("zipPasswordHex", "not hexadecimal UTF-16LE text");
    if (!cfg->Ok())
        return cfg->Error();
    // Reached only when every check has passed; a bad file leaves the setting in use unchanged.
    SetPasswordSetting(std::move(hex));
    return {};
}

void ZipManager::SetPasswordSetting(std::string hex) {
    Password().hex = std::move(hex);
    Password().loaded = true;
}

const std::string& ZipManager::PasswordSetting() {
    if (!Password().loaded) {
        // Tried once; a missing setting then shows as a failed unpack naming the cause.
        Password().loaded = true;
        LoadPasswordSetting();
    }
    // This refers to the shared state, so a later SetPasswordSetting or ResetStatics changes what
    // the caller sees through it.
    return Password().hex;
}

void ZipManager::ResetStatics() {
    Password() = PasswordState{};
}

ZipManager::TextResult ZipManager::UnZipText(std::span<const uint8_t> stream, std::string_view password) {
    return UnpackFirstText(std::vector<uint8_t>(stream.begin(), stream.end()), password);
}

ZipManager::TextResult ZipManager::LoadResourceText(std::string_view resourcePath) {
    const std::string file = ArchiveFile(resourcePath);
    std::optional<std::vector<uint8_t>> bytes = engine::Resources::ReadBytes(file);
    // Tested before the password, so an absent resource reads as missing even when no password is
    // set.
    if (!bytes)
        return {};
    const std::string& password = PasswordSetting();
    if (password.empty())
        return Failure(file + ": no zip password setting (config/resources.json)");
    TextResult result = UnpackFirstText(std::move(*bytes), password);
    if (!result.error.empty())
        result.error = file + ": " + result.error;
    return result;
}

bool ZipManager::Zip(const std::string& sourceFileName, const std::string& zipFileName,
                     std::string_view password) {
    const std::string source = JFileMgr::NormalizePath(sourceFileName);
    std::optional<std::vector<uint8_t>> bytes = JFileMgr::File_Read_Bytes(source);
    if (!bytes)
        return false;
    // Only the last path part names the entry: "a/b/c.txt" is packed as "c.txt".
    engine::PackedEntry entry{std::filesystem::path(source).filename().string(), std::move(*bytes)};
    auto archive = engine::WritePackedArchive({std::move(entry)}, password);
    return archive && JFileMgr::File_Create(zipFileName, archive.value());
}
