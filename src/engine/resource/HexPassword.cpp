/*
 * Converts zip passwords between UTF-8 text and the hexadecimal UTF-16 little-endian form of the
 * setting. Decoding goes from digits to bytes, from bytes to 16-bit units, and from units to code
 * points that AppendUtf8 writes out; encoding goes the other way, starting from DecodeUtf8. The
 * functions share no state and report bad input through a failed result.
 */
#include "engine/resource/HexPassword.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

namespace {

// Gives 0 to 15, or -1 for any other character, so the sign must be tested before two digits are
// combined.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Expects a valid code point: no surrogate and nothing above U+10FFFF, which its caller ensures.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, and no NUL (which the
// decoder refuses too, so every accepted password round-trips).
std::optional<std::vector<uint32_t>> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        uint32_t cp = 0;
        // The smallest code point that needs this sequence length. C1 81 would decode to 0x41,
        // which is below 0x80, so it is refused as an overlong form.
        uint32_t minimum = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // i + extra is the index of the last byte of the sequence, so this check keeps the loop
        // below inside the text. E2 82 at the very end needs index 2 of a 2-byte text and fails.
        if (i + static_cast<size_t>(extra) >= text.size())
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0)
            return std::nullopt;
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

// An empty string decodes to an empty password without error; PackedArchive::Open is what refuses
// that.
PackedResult<std::string> DecodeHexUtf16Password(std::string_view hex, OddHexDigit odd) {
    using Result = PackedResult<std::string>;
    if (hex.size() % 2 != 0) {
        if (odd == OddHexDigit::Reject)
            return Result::Failure("password hex has an odd number of digits");
        // Dropping the digit does not excuse a broken unit: "41004" becomes "4100" and decodes to
        // "A", but "410" becomes "41" and fails the half-unit check below.
        hex.remove_suffix(1);
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexValue(hex[i]);
        const int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return Result::Failure("password hex has a non-hex character at position " +
                                   std::to_string(hi < 0 ? i : i + 1));
        }
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    if (bytes.size() % 2 != 0)
        return Result::Failure("password hex ends in half a UTF-16 unit");

    std::string out;
    const size_t units = bytes.size() / 2;
    // The low byte comes first, so the digits "4100" give the unit 0x0041.
    auto unitAt = [&](size_t u) { return static_cast<uint32_t>(bytes[2 * u] | (bytes[2 * u + 1] << 8)); };
    for (size_t u = 0; u < units; ++u) {
        uint32_t cp = unitAt(u);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // The 0 stands in when the high surrogate is the last unit; it fails the range test
            // below like any other wrong partner.
            const uint32_t low = u + 1 < units ? unitAt(u + 1) : 0;
            if (low < 0xDC00 || low > 0xDFFF) {
                return Result::Failure("password has an unpaired surrogate at character " +
                                       std::to_string(u));
            }
            // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of u
            // skips the low half, which would otherwise be reported as unpaired.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            ++u;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return Result::Failure("password has an unpaired surrogate at character " + std::to_string(u));
        } else if (cp == 0) {
            // The zip library takes the password as C text, so a NUL would cut it short.
            return Result::Failure("password contains a NUL character");
        }
        AppendUtf8(out, cp);
    }
    return Result::Success(std::move(out));
}

PackedResult<std::string> EncodeHexUtf16Password(std::string_view utf8) {
    using Result = PackedResult<std::string>;
    const auto codePoints = DecodeUtf8(utf8);
    if (!codePoints)
        return Result::Failure("password is not valid UTF-8 or contains a NUL character");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    auto appendUnit = [&](uint32_t unit) {
        // Low byte first, to match unitAt in the decoder: 0x0041 is written as "4100".
        for (uint32_t byte : {unit & 0xFF, unit >> 8}) {
            hex += kDigits[byte >> 4];
            hex += kDigits[byte & 0xF];
        }
    };
    for (uint32_t cp : *codePoints) {
        // U+1F600 leaves 0xF600 after the subtraction; its top ten bits give D83D and its low ten
        // DE00, written as "3dd800de".
        if (cp >= 0x10000) {
            appendUnit(0xD800 + ((cp - 0x10000) >> 10));
            appendUnit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            appendUnit(cp);
        }
    }
    return Result::Success(std::move(hex));
}

}  // namespace engine
