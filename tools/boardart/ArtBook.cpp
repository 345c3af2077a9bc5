/*
 * Turns the text of a board art description into an ArtBook and offers checked access to drawer
 * arguments. Parse strips comments, splits each line into words and hands them to ParseLine, which
 * updates the book in place; sprite lines go on to AddSprites, where name groups are expanded.
 * Lines depend on those above them: a sprite joins the latest atlas, and a colour group sees only
 * the colours declared so far. Parsing stops at the first fault.
 */
#include "ArtBook.h"

#include <set>
#include <sstream>
#include <stdexcept>

namespace boardart {

namespace {

// The shape names a colour line accepts; any other name is refused while parsing, before a drawer
// sees it.
const std::set<std::string> kShapes = {"circle",  "star",    "triangle", "square",
                                       "hexagon", "octagon", "flower"};

bool ParseInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        // stoi stops at the first character it can't use, so "12px" reads as 12 with `used` at 2
        // and is refused here. `out` may have changed even when the result is false.
        return used == s.size();
    } catch (const std::exception&) {
        return false;
    }
}

// The values of one "{...}" group.
bool GroupValues(const std::string& body, const ArtContext& ctx, std::vector<std::string>& out) {
    out.clear();
    if (body == "colour") {
        for (const PieceColour& c : ctx.colours)
            out.push_back(c.name);
        return !out.empty();
    }
    const size_t dots = body.find("..");
    // Any body holding ".." is taken as a range. Both ends are included and may differ by at most
    // 64, so "1..65" gives 65 values and "1..66" fails. Numbers are printed afresh: "01..03"
    // yields 1, 2, 3.
    if (dots != std::string::npos) {
        int lo = 0, hi = 0;
        if (!ParseInt(body.substr(0, dots), lo) || !ParseInt(body.substr(dots + 2), hi) || hi < lo ||
            hi - lo > 64)
            return false;
        for (int i = lo; i <= hi; ++i)
            out.push_back(std::to_string(i));
        return true;
    }
    std::stringstream in(body);
    std::string item;
    // Empty items are skipped, so "a||b" gives two values; a group that ends up with none is an
    // error.
    while (std::getline(in, item, '|'))
        if (!item.empty())
            out.push_back(item);
    return !out.empty();
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` isn't
    // expanded again. `from` must not be empty, or the loop would not end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

bool AddSprites(const std::vector<std::string>& words, ArtBook& book, int line, std::string& why) {
    const std::string& pattern = words[1];
    // Split the name into literal text and groups.
    std::vector<std::string> literals(1);
    // There is always one literal more than there are groups: "piece_{colour}_{1..3}" gives
    // "piece_", "_" and an empty tail.
    std::vector<std::vector<std::string>> groups;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            literals.back() += pattern[i];
            continue;
        }
        const size_t close = pattern.find('}', i);
        groups.emplace_back();
        // The missing brace is tested first because `close` is used as a position in the last
        // test. The new group is already counted, so a third one fails here.
        if (close == std::string::npos || groups.size() > 2 ||
            !GroupValues(pattern.substr(i + 1, close - i - 1), book.context, groups.back())) {
            why = "bad group in '" + pattern + "'";
            return false;
        }
        literals.emplace_back();
        i = close;
    }
    // A missing group counts as one value, so the loops still run once for a plain name. Six
    // colours with {1..3} make 18 sprites, the second group changing fastest.
    const size_t n0 = groups.empty() ? 1 : groups[0].size();
    const size_t n1 = groups.size() < 2 ? 1 : groups[1].size();
    for (size_t a = 0; a < n0; ++a)
        for (size_t b = 0; b < n1; ++b) {
            const std::string v1 = groups.empty() ? "" : groups[0][a];
            const std::string v2 = groups.size() < 2 ? "" : groups[1][b];
            SpriteDef def;
            def.atlas = book.atlases.back();
            def.name = literals[0] + v1 + (literals.size() > 1 ? literals[1] : "") + v2 +
                       (literals.size() > 2 ? literals[2] : "");
            def.drawer = words[2];
            def.line = line;
            // Replacement is purely textual: with RED and 3, "$1_$2" becomes "RED_3", while "$12"
            // becomes "RED2".
            for (size_t w = 3; w < words.size(); ++w)
                def.args.push_back(ReplaceAll(ReplaceAll(words[w], "$1", v1), "$2", v2));
            book.sprites.push_back(std::move(def));
        }
    return true;
}

bool ParseLine(const std::vector<std::string>& words, ArtBook& book, int line, std::string& why) {
    const std::string& key = words[0];
    if (key == "cell") {
        if (words.size() != 2 || !ParseInt(words[1], book.context.cell) || book.context.cell < 32 ||
            book.context.cell > 512) {
            why = "cell needs a size from 32 to 512";
            return false;
        }
        return true;
    }
    if (key == "colour") {
        unsigned rgb = 0;
        std::stringstream hex(words.size() > 2 ? words[2] : "");
        // The value is written without a leading '#', since Parse cuts the line at that sign.
        if (words.size() != 4 || !(hex >> std::hex >> rgb) || !kShapes.count(words[3])) {
            why = "colour needs <NAME> <rrggbb> <shape>";
            return false;
        }
        book.context.colours.push_back({words[1], Color::Hex(rgb), words[3]});
        return true;
    }
    if (key == "atlas") {
        if (words.size() != 2) {
            why = "atlas needs a name";
            return false;
        }
        book.atlases.push_back(words[1]);
        return true;
    }
    if (key == "sprite") {
        if (words.size() < 3 || book.atlases.empty()) {
            why = "sprite needs <name> <drawer> after an atlas line";
            return false;
        }
        return AddSprites(words, book, line, why);
    }
    why = "unknown directive '" + key + "'";
    return false;
}

}  // namespace

// The reference points into `colours` and is invalidated if adding another colour makes the vector
// reallocate.
const PieceColour& ArtContext::Colour(const std::string& name) const {
    for (const PieceColour& c : colours)
        if (c.name == name)
            return c;
    throw std::runtime_error("unknown colour '" + name + "'");
}

bool ArtBook::Parse(const std::string& text, ArtBook& out, std::string& error) {
    out = ArtBook{};
    std::stringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        // Without a '#', find returns npos and substr keeps the whole line. Splitting on
        // whitespace below also drops the carriage return of Windows line endings.
        raw = raw.substr(0, raw.find('#'));
        std::stringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        std::string why;
        if (!w.empty() && !ParseLine(w, out, line, why)) {
            error = "line " + std::to_string(line) + ": " + why;
            return false;
        }
    }
    // Names must differ across all atlases, not just within one. The error gives the line of the
    // later sprite.
    std::set<std::string> names;
    for (const SpriteDef& s : out.sprites)
        if (!names.insert(s.name).second) {
            error = "line " + std::to_string(s.line) + ": sprite '" + s.name + "' appears twice";
            return false;
        }
    if (out.sprites.empty()) {
        error = "no sprites";
        return false;
    }
    return true;
}

// Both limits are allowed. `index` counts from 0 after the drawer name, while the message counts
// from 1.
int IntArg(const Args& args, size_t index, int low, int high) {
    int v = 0;
    if (index >= args.size() || !ParseInt(args[index], v) || v < low || v > high)
        throw std::runtime_error("argument " + std::to_string(index + 1) + " must be a number from " +
                                 std::to_string(low) + " to " + std::to_string(high));
    return v;
}

const std::string& TextArg(const Args& args, size_t index) {
    if (index >= args.size())
        throw std::runtime_error("missing argument " + std::to_string(index + 1));
    return args[index];
}

}  // namespace boardart
