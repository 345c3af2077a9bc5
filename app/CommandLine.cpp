/*
 * Turns the program's arguments into a CommandLine, or into an error text at the first argument
 * that cannot be taken. ParseCommandLine walks the list once from left to right; an option with a
 * value pulls in the argument after it, and the small parsers check that text strictly, down to
 * its last character. ParseSize and ParseSwap can leave part of their output written when they
 * fail, so the options mean something only while the error is empty.
 */
#include "CommandLine.h"

#include <array>
#include <charconv>
#include <limits>

namespace threematch {

namespace {

// from_chars skips no blanks and takes no plus sign, and an empty text fails. `out` is written
// only on success, so a failed parse leaves the caller's value alone.
template <class T>
bool ParseNumber(const std::string& text, T min, T max, T& out) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The test on ptr rejects leftovers: for "12x" the number 12 is read, but ptr stops at the x.
    // A value too large for T is reported through ec.
    if (ec != std::errc() || ptr != end || value < min || value > max)
        return false;
    out = value;
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    // The split is at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because
    // "960x2" is not a whole number.
    return ParseNumber(text.substr(0, x), 64, 8192, w) && ParseNumber(text.substr(x + 1), 64, 8192, h);
}

// "X1,Y1,X2,Y2" with every coordinate a cell of the 9 x 9 board.
bool ParseSwap(const std::string& text, std::array<int, 4>& out) {
    size_t at = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        if (at >= text.size() || text[at] < '0' || text[at] > '8')
            return false;
        // One digit is read per coordinate, so "10,0,1,0" fails: after the 1 a comma has to
        // follow, not a 0.
        out[i] = text[at++] - '0';
        if (i + 1 < out.size() && (at >= text.size() || text[at++] != ','))
            return false;
    }
    return at == text.size();
}

// "INDEX,X,Y": a tool 0 to 2 on a cell of the board.
bool ParseTool(const std::string& text, CommandLine::ToolUse& out) {
    // The length is tested first because the indexed reads after it rely on five characters being
    // there.
    if (text.size() != 5 || text[1] != ',' || text[3] != ',' || text[0] < '0' || text[0] > '2' ||
        text[2] < '0' || text[2] > '8' || text[4] < '0' || text[4] > '8')
        return false;
    out = {text[0] - '0', text[2] - '0', text[4] - '0'};
    return true;
}

}  // namespace

std::string Usage() {
    return "usage: threematch [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR]\n"
           "                  [--seed N] [--scene NAME] [--size WxH] [--stage FILE]\n"
           "                  [--swap X1,Y1,X2,Y2 ...] [--tool INDEX,X,Y ...] [--state-out FILE.json]\n"
           "  --tool uses a bought tool (0 hammer, 1 cross bomb, 2 colour thunder) from the player's\n"
           "  record, in order among the swaps.\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    CommandLine& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the main loop does not read it again as an option. Anything
        // non-empty is accepted: "--scene --headless" asks for a scene named "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        std::array<int, 4> swap{};
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v))
                return r;
            if (!ParseNumber<int64_t>(v, 0, std::numeric_limits<int64_t>::max(), n)) {
                r.error = "--frames takes a whole number of frames, not '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v))
                return r;
            if (!ParseNumber<uint64_t>(v, 0, std::numeric_limits<uint64_t>::max(), n)) {
                r.error = "--seed takes a whole number, not '" + v + "'";
                return r;
            }
            o.seed = n;
        } else if (a == "--size") {
            if (!value(v))
                return r;
            if (!ParseSize(v, o.width, o.height)) {
                r.error = "--size takes WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'";
                return r;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath))
                return r;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return r;
        } else if (a == "--scene") {
            if (!value(o.scene))
                return r;
        } else if (a == "--stage") {
            if (!value(o.stagePath))
                return r;
        } else if (a == "--swap") {
            if (!value(v))
                return r;
            if (!ParseSwap(v, swap)) {
                r.error = "--swap takes X1,Y1,X2,Y2 with cells 0 to 8, not '" + v + "'";
                return r;
            }
            o.swaps.push_back(swap);
            // Swaps go into both lists; `moves` also holds the tools, which keeps the order
            // between the two kinds.
            o.moves.emplace_back(swap);
        } else if (a == "--tool") {
            CommandLine::ToolUse tool;
            if (!value(v))
                return r;
            if (!ParseTool(v, tool)) {
                r.error = "--tool takes INDEX,X,Y with a tool 0 to 2 and cells 0 to 8, not '" + v + "'";
                return r;
            }
            o.moves.emplace_back(tool);
        } else if (a == "--state-out") {
            if (!value(o.stateOutPath))
                return r;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Checked after the loop because --stage may come later on the line than the moves that need
    // it.
    if ((!o.moves.empty() || !o.stateOutPath.empty()) && o.stagePath.empty())
        r.error = "--swap, --tool and --state-out play a stage: give it with --stage FILE";
    return r;
}

}  // namespace threematch
