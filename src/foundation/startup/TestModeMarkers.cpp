/*
 * Looks up marker folders on disk: whether one exists, and the largest number among the names of
 * its sub-folders. Both searches start from one shared root path, which LoadSettings and SetRoot
 * replace and ResetStatics puts back. The disk is read on each call, so a changed root or a new
 * folder counts at once.
 */
#include "foundation/startup/TestModeMarkers.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "engine/resource/Resources.h"
#include "foundation/core/GameConfig.h"

namespace {
std::string& RootSetting() {
    static std::string root(TestModeMarkers::kDefaultRoot);
    return root;
}
}  // namespace

const std::string& TestModeMarkers::Root() {
    return RootSetting();
}

void TestModeMarkers::SetRoot(std::string root) {
    RootSetting() = std::move(root);
}

void TestModeMarkers::ResetStatics() {
    RootSetting() = std::string(kDefaultRoot);
}

std::string TestModeMarkers::LoadSettings() {
    if (!engine::Resources::Exists(GameConfig::FilePath(kConfigName)))
        return {};  // the default folder
    std::string error;
    std::optional<GameConfig> config = GameConfig::Load(kConfigName, error);
    if (!config)
        return error;
    std::string root = config->OptionalString("markerRoot", std::string(kDefaultRoot));
    if (config->Ok() && root.empty())
        config->Fail("markerRoot", "must not be empty");
    if (!config->Ok())
        return config->Error();
    SetRoot(std::move(root));
    return {};
}

bool TestModeMarkers::Has(std::string_view marker) {
    std::error_code ec;
    // The error_code overload gives false for a missing or unreadable path instead of throwing.
    return std::filesystem::is_directory(std::filesystem::path(Root()) / marker, ec);
}

int TestModeMarkers::NumberOfName(std::string_view name) {
    std::string digits;
    std::copy_if(name.begin(), name.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "stage12b3" leaves the digits "123" and gives 123. Without digits, or past the range of int,
    // from_chars reports an error and the result is 0.
    return ec == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

int TestModeMarkers::LargestNumberIn(std::string_view marker) {
    std::error_code ec;
    std::filesystem::directory_iterator it(std::filesystem::path(Root()) / marker, ec);
    int largest = 0;
    // A failed increment sets ec and ends the loop, keeping the largest number found so far.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind))
            largest = std::max(largest, NumberOfName(it->path().filename().string()));
    }
    return largest;
}
