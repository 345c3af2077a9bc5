#pragma once

#include <string>
#include <string_view>

// The developers' marker folders of the hidden test mode, under one root folder (a setting; the
// device's download folder by default, config/testmode.json). A folder that cannot be read counts as
// absent.
class TestModeMarkers {
  public:
    static constexpr std::string_view kDefaultRoot = "/storage/emulated/0/Download";
    static constexpr std::string_view kConfigName = "testmode";
    static constexpr std::string_view kSandbox = "kw_sandbox";  // switches the test mode on
    static constexpr std::string_view kAdTest = "kw_adtest";    // test ads
    static constexpr std::string_view kStage = "kw_stage";      // grants and open stages

    static const std::string& Root();
    static void SetRoot(std::string root);
    // Reads "markerRoot" of config/testmode.json; a missing file keeps the default. Empty on success,
    // else a message naming the file and field.
    static std::string LoadSettings();
    static void ResetStatics();

    static bool Has(std::string_view marker);
    // The largest stage number named by the sub-folders of a marker: each name keeps only its decimal
    // digits; 0 when there is none, or for a name without digits or too large a number.
    static int LargestNumberIn(std::string_view marker);
    static int NumberOfName(std::string_view name);
};
