/*
 * Turns a password, a salt and plain data into one sealed buffer. A single key derivation supplies
 * the cipher key, the MAC key and the check bytes; the data is copied into the output and
 * encrypted there. The MAC covers the encrypted bytes, so it has to be computed after encryption.
 * A library failure gives an empty vector, which cannot be confused with a result, since even
 * empty data seals to 28 bytes.
 */
#include "engine/resource/ZipAesCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;
constexpr int kRounds = 1000;

// Key material wiped on every path out.
struct DerivedKeys {
    // 66 bytes in a row: 0 to 31 are the cipher key, 32 to 63 the MAC key, 64 and 65 the password
    // check.
    uint8_t bytes[2 * kKeyBytes + 2] = {};
    ~DerivedKeys() { OPENSSL_cleanse(bytes, sizeof bytes); }
    const uint8_t* cipherKey() const { return bytes; }
    const uint8_t* macKey() const { return bytes + kKeyBytes; }
    const uint8_t* check() const { return bytes + 2 * kKeyBytes; }
};

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// CTR mode by hand: the zip format counts blocks little-endian, which OpenSSL's CTR does not.
bool CtrEncrypt(const uint8_t* key, std::span<uint8_t> data) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    constexpr size_t kChunkBlocks = 256;
    uint8_t counters[kChunkBlocks * kBlockBytes];
    // One block longer than the input, because EVP_EncryptUpdate may in general write up to a
    // block more than it is given.
    uint8_t stream[kChunkBlocks * kBlockBytes + kBlockBytes];
    // Runs on across chunks, so no counter value repeats under one key. For 5000 bytes the first
    // chunk takes 4096 with counters 1 to 256; the other 904 need 57 blocks, counters 257 to 313,
    // and use 8 bytes of the last one.
    uint64_t counter = 1;
    for (size_t offset = 0; offset < data.size(); offset += sizeof counters) {
        const size_t chunk = std::min(sizeof counters, data.size() - offset);
        const size_t blocks = (chunk + kBlockBytes - 1) / kBlockBytes;
        for (size_t b = 0; b < blocks; ++b, ++counter) {
            uint8_t* block = counters + b * kBlockBytes;
            for (size_t i = 0; i < kBlockBytes; ++i)
                block[i] = i < 8 ? static_cast<uint8_t>(counter >> (8 * i)) : 0;
        }
        int produced = 0;
        if (EVP_EncryptUpdate(ctx.get(), stream, &produced, counters,
                              static_cast<int>(blocks * kBlockBytes)) != 1 ||
            static_cast<size_t>(produced) != blocks * kBlockBytes) {
            return false;
        }
        for (size_t i = 0; i < chunk; ++i)
            data[offset + i] ^= stream[i];
    }
    OPENSSL_cleanse(stream, sizeof stream);
    return true;
}

}  // namespace

std::vector<uint8_t> ZipAesCipher::Seal(std::string_view password, const Salt& salt,
                                        std::span<const uint8_t> data) {
    DerivedKeys keys;
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), kRounds, static_cast<int>(sizeof keys.bytes),
                               keys.bytes) != 1) {
        return {};
    }
    std::vector<uint8_t> out;
    out.reserve(data.size() + kOverheadBytes);
    out.insert(out.end(), salt.begin(), salt.end());
    out.insert(out.end(), keys.check(), keys.check() + 2);
    const size_t cipherStart = out.size();
    out.insert(out.end(), data.begin(), data.end());
    // Taken once the data is in place, because an insert that reallocated the vector would leave
    // the span dangling.
    std::span<uint8_t> cipher(out.data() + cipherStart, data.size());
    if (!CtrEncrypt(keys.cipherKey(), cipher))
        return {};

    uint8_t mac[EVP_MAX_MD_SIZE];
    unsigned int macLength = 0;
    if (HMAC(EVP_sha1(), keys.macKey(), static_cast<int>(kKeyBytes), cipher.data(), cipher.size(), mac,
             &macLength) == nullptr ||
        macLength < 10) {
        return {};
    }
    out.insert(out.end(), mac, mac + 10);
    return out;
}

}  // namespace engine
