#pragma once

#include <string>
#include <string_view>

#include "engine/resource/PackedResult.h"

namespace engine {

// What to do with a last hex digit that has no partner.
enum class OddHexDigit {
    Reject,  // a malformed setting (the packer's choice: a typo should stop the build)
    Ignore,  // dropped, as the game's password setting allows
};

// The zip password setting is hexadecimal text of the password's UTF-16 little-endian bytes
// (four digits per character below U+10000). Decodes it to the UTF-8 password the archives use.
// Fails on a non-hex character, an odd length (unless ignored), an unpaired surrogate or U+0000.
PackedResult<std::string> DecodeHexUtf16Password(std::string_view hex, OddHexDigit odd = OddHexDigit::Reject);

// The reverse, in lower-case digits; fails on text that is not valid UTF-8.
PackedResult<std::string> EncodeHexUtf16Password(std::string_view utf8);

}  // namespace engine
