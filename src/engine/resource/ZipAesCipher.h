#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Encrypts one zip entry's (already compressed) data the way AES-encrypted zip entries are laid
// out: salt, 2-byte password check, AES-256-CTR with a little-endian block counter from 1, then the
// first 10 bytes of HMAC-SHA1 over the ciphertext. Keys come from PBKDF2-HMAC-SHA1, 1000 rounds.
// Only the writer needs it; reading goes through libzip.
class ZipAesCipher {
  public:
    static constexpr size_t kSaltBytes = 16;
    static constexpr size_t kOverheadBytes = kSaltBytes + 2 + 10;
    using Salt = std::array<uint8_t, kSaltBytes>;

    // The caller chooses the salt (the packer derives it from the content, for reproducible
    // output). Returns an empty vector if the crypto library fails.
    static std::vector<uint8_t> Seal(std::string_view password, const Salt& salt,
                                     std::span<const uint8_t> data);
};

}  // namespace engine
