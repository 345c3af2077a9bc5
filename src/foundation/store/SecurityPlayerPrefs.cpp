/*
 * Keeps typed values in the engine's settings store under hashed names, as AES-256-CBC cipher text
 * in Base64. The key material is derived with PBKDF2, either by an explicit Configure or from the
 * settings file at the first call that needs it, and is shared by later calls until ResetStatics.
 * A setter formats its value as text, appends the text's hash, encrypts and stores it; a getter
 * walks the same steps backwards and falls back to its default when one of them fails. Without an
 * engine or keys, writes do nothing.
 */
#include "foundation/store/SecurityPlayerPrefs.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/core/GameConfig.h"

namespace {

// The derived key material; it exists only here, in memory.
struct DerivedKeys {
    std::string saltForKey;        // _saltForKey: Base64 of 16 derived bytes
    std::array<uint8_t, 32> keys;  // _keys
    std::array<uint8_t, 16> iv;  // _iv: one IV serves every value (the same text gives the same cipher text)
    // OPENSSL_cleanse is used because a plain memset just before the memory is released may be
    // optimised away.
    ~DerivedKeys() {
        OPENSSL_cleanse(keys.data(), keys.size());
        OPENSSL_cleanse(iv.data(), iv.size());
    }
};

// Null means that no keys are set.
std::unique_ptr<DerivedKeys>& Derived() {
    static std::unique_ptr<DerivedKeys> derived;
    return derived;
}

// After a failed load of the settings file the store stays off until ResetStatics, so one bad file
// gives one log line, not one per call.
bool& LoadFailed() {
    static bool failed = false;
    return failed;
}

// Loads the settings on first need; LoadSettings fills Derived through Configure when it succeeds.
// The pointer is null while the store is off and goes stale at the next Configure or ResetStatics.
const DerivedKeys* Keys() {
    if (!Derived() && !LoadFailed()) {
        const std::string error = SecurityPlayerPrefs::LoadSettings();
        if (!error.empty()) {
            LoadFailed() = true;
            engine::EngineLog::Error("encrypted store disabled: " + error);
        }
    }
    return Derived().get();
}

// Null when there is no current engine; the callers check for that before each use.
engine::SettingsStore* Store() {
    engine::Engine* eng = engine::Engine::TryCurrent();
    return eng ? &eng->settings() : nullptr;
}

bool AllOf(std::string_view text, bool (*ok)(char)) {
    return std::all_of(text.begin(), text.end(), [ok](char c) { return ok(c); });
}
// Plain ASCII ranges keep the answer independent of the locale, which std::isalnum would consult.
bool IsLowerOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
bool IsAlnum(char c) {
    return IsLowerOrDigit(c) || (c >= 'A' && c <= 'Z');
}
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
    // Four characters for each started group of 3 bytes: 16 bytes give 4 * 6 = 24. The zero that
    // EVP_EncodeBlock writes after the text lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(std::max(n, 0)));
    return out;
}

bool IsBase64Char(char c) {
    return IsAlnum(c) || c == '+' || c == '/';
}

// Standard alphabet with '=' padding and nothing else: EVP_DecodeBlock would skip blanks, accept
// padding in the middle and report padded lengths, so the text is checked here first.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    // At most two '=' count as padding. In "A===" the third one stays in the checked part and is
    // refused, as it is not in the alphabet.
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    if (!AllOf(text.substr(0, text.size() - padding), IsBase64Char))
        return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    if (text.empty())
        return out;
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0 || static_cast<size_t>(n) != out.size())
        return std::nullopt;
    // EVP_DecodeBlock turns padding into zero bytes: "QQ==" decodes to 3 bytes, and dropping 2
    // leaves the single byte 'A'.
    out.resize(out.size() - padding);
    return out;
}

// The lead byte gives the sequence length and the top bits of the code point; each following byte
// must look like 10xxxxxx and adds six more bits.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // Refuses a sequence cut off by the end of the text, before the loop below would read past
        // it.
        if (i + len > s.size())
            return false;
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Each length has a smallest code point, which rules out overlong forms: C0 80 decodes to
        // 0, below the two-byte minimum of 0x80. Surrogates and values above U+10FFFF are refused
        // as well.
        const uint32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// Fills the whole of out, so the span's size decides how many bytes are derived. Pass phrase, salt
// and iteration count all shape the result: after a change to one of them, entries stored earlier
// can no longer be read.
bool Pbkdf2(std::string_view pass, std::span<const uint8_t> salt, std::span<uint8_t> out) {
    return PKCS5_PBKDF2_HMAC_SHA1(pass.data(), static_cast<int>(pass.size()), salt.data(),
                                  static_cast<int>(salt.size()), SecurityPlayerPrefs::kIterations,
                                  static_cast<int>(out.size()), out.data()) == 1;
}

// One cipher object per call, as the store has no per-entry state.
std::optional<std::vector<uint8_t>> RunCipher(std::span<const uint8_t> in, bool encrypt) {
    const DerivedKeys* k = Keys();
    if (!k)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k->keys.data(), k->iv.data(),
                                  encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. One extra
    // block is therefore enough room in both directions.
    std::vector<uint8_t> out(in.size() + 16);
    int written = 0;
    int last = 0;
    // The final call writes behind what the update wrote. When decrypting it also checks the
    // padding, so cut or damaged input usually fails here.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

// The view points into the vector and must not outlive it.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The whole text has to be the number: "", " 5", "12x" and a value outside the range of N all give
// nullopt. from_chars ignores the locale, so a decimal point stays a point.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    N value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

template <class N>
std::string FormatNumber(N value) {
    // to_chars writes the shortest text that reads back as the same value, so a float survives the
    // round trip exactly. The buffer has ample room for the int, int64_t and float used here.
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, ptr) : std::string();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from b as a has. Only
    // ASCII letters are folded.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

std::optional<SecurityPlayerPrefs::Settings> ReadSettings(GameConfig& cfg, std::string& error) {
    SecurityPlayerPrefs::Settings settings;
    settings.keyNamePassPhrase = cfg.RequireString("keyNamePassPhrase");
    settings.valuePassPhrase = cfg.RequireString("valuePassPhrase");
    const std::string salt = cfg.RequireString("saltHex");
    // Checked only while cfg has no error yet, so an entry that could not be read is not also
    // reported as badly formed.
    if (cfg.Ok() && (salt.size() != 2 * settings.salt.size() || !AllOf(salt, IsHexDigit)))
        cfg.Fail("saltHex", "must be 16 hexadecimal digits (8 bytes)");
    // Two digits make one byte: "0a" gives 10 and "ff" gives 255. The Ok test keeps the loop away
    // from a salt refused above, which may be too short to index; the digits are already checked,
    // so the result of from_chars is not needed.
    for (size_t i = 0; cfg.Ok() && i < settings.salt.size(); ++i)
        std::from_chars(salt.data() + 2 * i, salt.data() + 2 * i + 2, settings.salt[i], 16);
    if (!cfg.Ok()) {
        error = cfg.Error();
        return std::nullopt;
    }
    return settings;
}

}  // namespace

// Returns an empty string on success, otherwise the reason. The new keys are built in a separate
// object and put in place last, so a refused setting or failed derivation leaves the keys in force
// untouched.
std::string SecurityPlayerPrefs::Configure(const Settings& settings) {
    if (settings.keyNamePassPhrase.size() != 30 || !AllOf(settings.keyNamePassPhrase, IsLowerOrDigit))
        return "keyNamePassPhrase must be 30 lower-case letters and digits";
    if (settings.valuePassPhrase.size() != 38 || !AllOf(settings.valuePassPhrase, IsAlnum))
        return "valuePassPhrase must be 38 letters and digits";
    auto next = std::make_unique<DerivedKeys>();
    std::array<uint8_t, blockSize / 8> keySalt{};
    // keySize and blockSize are counted in bits, hence the division by 8. One derivation yields
    // both parts: the first 32 bytes become the cipher key and the 16 after them the IV.
    std::array<uint8_t, (keySize + blockSize) / 8> material{};
    const bool ok = Pbkdf2(settings.keyNamePassPhrase, settings.salt, keySalt) &&
                    Pbkdf2(settings.valuePassPhrase, settings.salt, material);
    if (ok) {
        next->saltForKey = Base64Encode(keySalt);
        std::copy_n(material.begin(), next->keys.size(), next->keys.begin());
        std::copy_n(material.begin() + next->keys.size(), next->iv.size(), next->iv.begin());
    }
    // Wiped before the result is tested, so the temporary copy is cleared on failure too.
    OPENSSL_cleanse(material.data(), material.size());
    if (!ok)
        return "key derivation failed";
    Derived() = std::move(next);
    // Working keys also end the off state left by an earlier failed load.
    LoadFailed() = false;
    return {};
}

std::optional<SecurityPlayerPrefs::Settings> SecurityPlayerPrefs::ParseSettings(const nlohmann::json& config,
                                                                                std::string& error) {
    GameConfig cfg(GameConfig::FilePath(kConfigName), config);
    return ReadSettings(cfg, error);
}

// Returns an empty string on success, otherwise the reason. It does not set the failed flag
// itself; Keys does that, so a direct call can be repeated.
std::string SecurityPlayerPrefs::LoadSettings() {
    std::string error;
    std::optional<GameConfig> cfg = GameConfig::Load(kConfigName, error);
    if (!cfg)
        return error;
    // Read from the loaded document: no second copy of the JSON and its pass phrases.
    std::optional<Settings> settings = ReadSettings(*cfg, error);
    if (!settings)
        return error;
    error = Configure(*settings);
    // Configure keeps only derived bytes, so these copies of the pass phrases are no longer
    // needed, whether it succeeded or not.
    OPENSSL_cleanse(settings->keyNamePassPhrase.data(), settings->keyNamePassPhrase.size());
    OPENSSL_cleanse(settings->valuePassPhrase.data(), settings->valuePassPhrase.size());
    // The messages of Configure name only the entry, so the file's path is put in front here.
    return error.empty() ? error : GameConfig::FilePath(kConfigName) + ": " + error;
}

// Only looks at the current state and starts no load, so it is false before the first use even if
// the settings file is fine.
bool SecurityPlayerPrefs::IsConfigured() {
    return Derived() != nullptr;
}

// Dropping the keys wipes them through their destructor. With the flag cleared too, the next call
// that needs keys reads the settings file again.
void SecurityPlayerPrefs::ResetStatics() {
    Derived().reset();
    LoadFailed() = false;
}

// Gives the MD5 digest as 32 lower-case hex digits; a byte 0xAF becomes "af". Both the stored
// names and the check at the end of each value depend on this exact form, so changing it makes
// existing entries unreadable.
std::string SecurityPlayerPrefs::MakeHash(std::string_view text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text.data(), text.size(), md, &len, EVP_md5(), nullptr) != 1)
        return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * len);
    for (unsigned int i = 0; i < len; ++i) {
        hex.push_back(kDigits[md[i] >> 4]);
        hex.push_back(kDigits[md[i] & 15]);
    }
    return hex;
}

// An empty result can only mean failure, because padding makes even empty input 16 bytes long.
std::vector<uint8_t> SecurityPlayerPrefs::Encrypt(std::span<const uint8_t> plain) {
    return RunCipher(plain, true).value_or(std::vector<uint8_t>{});
}

std::optional<std::vector<uint8_t>> SecurityPlayerPrefs::Decrypt(std::span<const uint8_t> cipher) {
    return RunCipher(cipher, false);
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view text) {
    std::optional<std::vector<uint8_t>> cipher = RunCipher(AsBytes(text), true);
    return cipher ? Base64Encode(*cipher) : std::string();
}

std::optional<std::string> SecurityPlayerPrefs::Decrypt(std::string_view base64) {
    std::optional<std::vector<uint8_t>> cipher = Base64Decode(base64);
    if (!cipher)
        return std::nullopt;
    // The explicit span selects the byte overload, not this one again.
    std::optional<std::vector<uint8_t>> plain = Decrypt(std::span<const uint8_t>(*cipher));
    // Damaged cipher text can still end in valid padding by chance, so the bytes must also be
    // valid UTF-8 before they are handed on as text.
    if (!plain || !IsValidUtf8(AsText(*plain)))
        return std::nullopt;
    return std::string(AsText(*plain));
}

// The same key gives the same name as long as the settings stay the same, so an entry is found by
// lookup without decrypting anything. The result is empty when there are no keys, which callers
// take as the sign to do nothing.
std::string SecurityPlayerPrefs::StoredKey(std::string_view key) {
    const DerivedKeys* k = Keys();
    return k ? MakeHash(std::string(key) + k->saltForKey) : std::string();
}

void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    engine::SettingsStore* store = Store();
    const std::string stored = StoredKey(key);
    if (!store || stored.empty())
        return;
    // The hash goes behind the value before encryption. For "7" that is 1 + 32 = 33 bytes of text,
    // 48 bytes of cipher and 64 Base64 characters.
    const std::string cipher = Encrypt(std::string(value) + MakeHash(value));
    // If encryption failed, the earlier entry stays as it was.
    if (!cipher.empty())
        store->SetString(stored, cipher);
}

// An empty result stands for a missing entry, a failed check and a stored empty text alike; the
// typed getters cannot tell these apart.
std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
    engine::SettingsStore* store = Store();
    const std::string stored = StoredKey(key);
    if (!store || stored.empty())
        return {};
    const std::string cipher = store->GetString(stored);
    if (cipher.empty())
        return {};
    std::optional<std::string> plain = Decrypt(std::string_view(cipher));
    // A text shorter than the hash would make the subtraction below wrap around. _hashLen has to
    // match the length of what MakeHash returns.
    if (!plain || plain->size() < static_cast<size_t>(_hashLen))
        return {};
    const std::string_view text(*plain);
    const std::string_view value = text.substr(0, text.size() - _hashLen);
    // The hash is computed again over the value part; an entry whose text and hash disagree is
    // treated as absent.
    if (MakeHash(value) != text.substr(text.size() - _hashLen))
        return {};
    return std::string(value);
}

void SecurityPlayerPrefs::SetInt(std::string_view key, int value) {
    SetSecurityValue(key, FormatNumber(value));
}

int SecurityPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    // A failed read arrives as empty text, which does not parse, so it takes the same path to the
    // default as text that is not a number.
    return ParseNumber<int>(GetSecurityValue(key)).value_or(defaultValue);
}

void SecurityPlayerPrefs::SetLong(std::string_view key, int64_t value) {
    SetSecurityValue(key, FormatNumber(value));
}

int64_t SecurityPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    return ParseNumber<int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, FormatNumber(value));
}

float SecurityPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return ParseNumber<float>(GetSecurityValue(key)).value_or(defaultValue);
}

// The capitalised words are the stored form; GetBool accepts them in any case, but not "1" or "0".
void SecurityPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, value ? "True" : "False");
}

bool SecurityPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    const std::string text = GetSecurityValue(key);
    if (EqualsIgnoreCase(text, "true"))
        return true;
    if (EqualsIgnoreCase(text, "false"))
        return false;
    return defaultValue;
}

void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

// A stored empty string cannot be told from a missing one, so it also gives the default.
std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string text = GetSecurityValue(key);
    return text.empty() ? std::string(defaultValue) : text;
}

// The stored name depends on the keys, so nothing is deleted while they cannot be loaded.
void SecurityPlayerPrefs::DeleteKey(std::string_view key) {
    engine::SettingsStore* store = Store();
    const std::string stored = StoredKey(key);
    if (store && !stored.empty())
        store->DeleteKey(stored);
}

// Needs no keys, unlike DeleteKey, and so also works while a bad settings file keeps the store
// off.
void SecurityPlayerPrefs::DeleteAll() {
    if (engine::SettingsStore* store = Store())
        store->DeleteAll();
}

// The setters do not flush, so a caller that needs its changes written out calls this after them.
// False means that there is no engine or that the flush failed.
bool SecurityPlayerPrefs::Save() {
    engine::SettingsStore* store = Store();
    return store && store->Flush();
}
