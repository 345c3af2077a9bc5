/*
 * Checks the conversion between a UTF-8 password and its setting, a hex string of UTF-16 units
 * with the low byte first. Decoding and encoding are tested against fixed values, against each
 * other and on malformed input. Both return a result that holds either the text or an error
 * message, so ok() has to be checked before value() is read.
 */
#include "engine/resource/HexPassword.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DecodeHexUtf16Password;
using engine::EncodeHexUtf16Password;
using engine::OddHexDigit;

TEST(PackedPassword, KnownSettingsDecode) {
    struct Case {
        std::string hex, password;
    };
    // "6100" is the bytes 61 00, low byte first, so the unit 0x0061, "a". "3dd800de" gives the
    // units D83D and DE00, which join as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const std::vector<Case> cases = {
        {"", ""},
        {"6100", "a"},
        {"6800e9006c006c006f002d00ac20", "h\u00e9llo-\u20ac"},  // two- and three-byte UTF-8
        {"6800E9006C006C006F002D00AC20", "h\u00e9llo-\u20ac"},  // upper-case digits too
        {"3dd800de", "\U0001F600"},                             // a surrogate pair
        {"e5652c679e8a", "\u65e5\u672c\u8a9e"},
    };
    for (const Case& c : cases) {
        const auto decoded = DecodeHexUtf16Password(c.hex);
        ASSERT_TRUE(decoded.ok()) << c.hex << ": " << decoded.error();
        EXPECT_EQ(decoded.value(), c.password) << c.hex;
    }
}

TEST(PackedPassword, EncodeDecodeRoundTrips) {
    // The last entry sits on the edges where the encoding changes length: U+07FF and U+0800 for
    // two and three UTF-8 bytes, U+FFFF and U+10000 for one and two UTF-16 units.
    const std::vector<std::string> passwords = {"x", "zip-Pass_123!", "h\u00e9llo-\u20ac",
                                                "\U0001F600\U0001F9E9ab",
                                                "\u00ff\u0100\u07ff\u0800\uffff\U00010000\U0010FFFF"};
    for (const std::string& password : passwords) {
        const auto hex = EncodeHexUtf16Password(password);
        ASSERT_TRUE(hex.ok()) << hex.error();
        // One UTF-16 unit is four hex digits.
        EXPECT_EQ(hex.value().size() % 4, 0u);
        const auto back = DecodeHexUtf16Password(hex.value());
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(back.value(), password);
    }
}

TEST(PackedPassword, MalformedSettingsAreRejectedWithAReason) {
    struct Case {
        std::string hex, reason;
    };
    // The checks build on each other: an even number of digits, then whole units of four, then
    // paired surrogates. "610062" passes the first with three whole bytes and fails the second.
    const std::vector<Case> cases = {
        {"610", "odd number"},
        {"6g00", "non-hex character at position 1"},
        {" 610", "non-hex character at position 0"},
        {"61-0", "non-hex"},
        {"610062", "half a UTF-16 unit"},
        {"3dd8", "unpaired surrogate"},      // high surrogate at the end
        {"3dd84100", "unpaired surrogate"},  // high surrogate before a plain character
        {"00de6100", "unpaired surrogate"},  // low surrogate first
        {"61000000", "NUL"},
    };
    for (const Case& c : cases) {
        const auto decoded = DecodeHexUtf16Password(c.hex);
        ASSERT_FALSE(decoded.ok()) << c.hex;
        EXPECT_NE(decoded.error().find(c.reason), std::string::npos) << c.hex << ": " << decoded.error();
    }
}

TEST(PackedPassword, OddLastDigitCanBeIgnored) {
    // Nine digits: the last is dropped and "61006200" decodes to "ab".
    const auto lenient = DecodeHexUtf16Password("610062007", OddHexDigit::Ignore);
    ASSERT_TRUE(lenient.ok()) << lenient.error();
    EXPECT_EQ(lenient.value(), "ab");
    EXPECT_FALSE(DecodeHexUtf16Password("610062007", OddHexDigit::Reject).ok());
    // Ignoring the odd digit does not excuse other faults.
    EXPECT_FALSE(DecodeHexUtf16Password("3dd87", OddHexDigit::Ignore).ok());
}

TEST(PackedPassword, EncodeRejectsInvalidUtf8) {
    // In order: a byte that UTF-8 never uses, an overlong form, an encoded surrogate, a sequence
    // cut short, a code point above U+10FFFF, and an embedded NUL.
    const std::vector<std::string> bad = {"\xff",     "a\xc0\xaf",        "\xed\xa0\x80",
                                          "\xe2\x82", "\xf4\x90\x80\x80", std::string("a\0b", 3)};
    for (const std::string& text : bad)
        EXPECT_FALSE(EncodeHexUtf16Password(text).ok()) << text.size();
}

}  // namespace
