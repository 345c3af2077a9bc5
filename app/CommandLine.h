#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace threematch {

// What the player or a script asked for on the command line.
struct CommandLine {
    bool headless = false;                  // no window, no drawing
    std::optional<int64_t> frames;          // quit after this many frames
    std::string screenshotPath;             // offscreen PNG of the last frame
    std::string dataDir;                    // overrides the user's data folder
    std::optional<uint64_t> seed;           // seeds the board stream
    std::string scene;                      // the scene to start in; empty: the default
    std::string stagePath;                  // a stage file to play straight away; empty: none
    std::vector<std::array<int, 4>> swaps;  // scripted swaps x1, y1, x2, y2, in order (needs stagePath)
    // Bought tools in a scripted play: tool index (0 hammer, 1 cross bomb, 2 colour thunder), x, y.
    struct ToolUse {
        int index = 0, x = 0, y = 0;
        bool operator==(const ToolUse&) const = default;
    };
    // Every --swap and --tool in the order given.
    std::vector<std::variant<std::array<int, 4>, ToolUse>> moves;
    std::string stateOutPath;   // where a scripted play writes the final state as JSON
    int width = 0, height = 0;  // window or offscreen size in pixels; 0: the default
    bool help = false;
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace threematch
