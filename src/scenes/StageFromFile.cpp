/*
 * Reads a stage from disk and starts it once the game is ready for it. ReadFile checks and parses
 * the file; its caller hands the stage to Set, which keeps it in a static slot until a scene's
 * StageFromFile component picks it up in Update. The stage is used in place and stays pending
 * until Reset.
 */
#include "scenes/StageFromFile.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/startup/GameManager.h"
#include "match/MatchManager.h"
#include "match/stage/StageFile.h"

namespace scenes {

namespace {

// Far more than any 9 x 9 stage; a larger file is not a stage.
constexpr std::uintmax_t kMaxStageFileBytes = 4 * 1024 * 1024;

std::optional<Stage>& Pending() {
    static std::optional<Stage> stage;
    return stage;
}
// Reset leaves this number alone; IsSet looks only at the stage, and Set overwrites both.
int& PendingNumber() {
    static int number = 1;
    return number;
}

}  // namespace

void StageFromFile::Set(Stage stage, int number) {
    Pending() = std::move(stage);
    PendingNumber() = number;
}

void StageFromFile::Reset() {
    Pending().reset();
}

bool StageFromFile::IsSet() {
    return Pending().has_value();
}

std::optional<Stage> StageFromFile::ReadFile(const std::string& path, int& number, std::string& error) {
    std::error_code ec;
    // This overload reports failure through `ec` and does not throw. Asking for the size first
    // keeps a huge file from being read into memory.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read the stage file '" + path + "': " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxStageFileBytes) {
        error = "the stage file '" + path + "' is too large to be a stage";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read the stage file '" + path + "'";
        return std::nullopt;
    }
    const std::string stem = std::filesystem::path(path).stem().string();
    number = 0;
    for (char c : stem) {
        // Takes the leading digits only: "12_test" gives 12. Stopping once the value passes 100000
        // keeps it within int, as the largest possible result is 100000 * 10 + 9 = 1000009.
        if (!std::isdigit(static_cast<unsigned char>(c)) || number > 100000)
            break;
        number = number * 10 + (c - '0');
    }
    StageFile::Result result = StageFile::Parse(text.str(), number);  // 0 names no stage in errors
    // Done after parsing, so the parser still sees 0 while the caller gets a usable stage number.
    if (number == 0)
        number = 1;
    if (!result.ok()) {
        error = "'" + path + "': " + result.error.Message();
        return std::nullopt;
    }
    return std::move(result.stage);
}

void StageFromFile::Update() {
    // Tried again each frame until the game state is ThreeMatch; m_started then makes it a single
    // start.
    if (m_started || !Pending() || !GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch))
        return;
    MatchManager* match = MatchManager::Instance();
    if (!match)
        return;
    m_started = true;
    // Index and background are in place before StartGame runs with the stage.
    match->m_StageIndex = PendingNumber();
    match->SetBackground(PendingNumber());
    match->StartGame(*Pending());
}

}  // namespace scenes
