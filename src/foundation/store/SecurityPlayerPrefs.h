#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The only way the game persists a value. Sits on the engine's settings store
// (engine::Engine::Current().settings()) and adds:
//   - stored key   = MakeHash(name + _saltForKey): 32 lower-case hex digits, so no readable names;
//   - stored value = Base64(AES-256-CBC-PKCS#7(UTF-8 of text + MakeHash(text))), so a value that was
//     edited, cut short or written under other settings reads as missing (the caller's default).
//
// The three settings (two pass phrases and the salt) come from config/security.json, never from
// code. Key, IV and key-name salt are derived once per process (PBKDF2-HMAC-SHA1, 1000 rounds) on
// the first use or by Configure(); they live in memory only and are never logged.
//
// Setters do not flush; call Save() after a batch. Main thread only. With no live engine, or when
// the settings cannot be loaded, reads give the default and writes are dropped.
class SecurityPlayerPrefs {
  public:
    static constexpr int keySize = 256;    // bits of the cipher key
    static constexpr int blockSize = 128;  // bits of the cipher block and of the IV
    static constexpr int _hashLen = 32;    // characters of the value tag
    static constexpr int kIterations = 1000;
    static constexpr std::string_view kConfigName = "security";  // config/security.json

    struct Settings {
        std::string keyNamePassPhrase;  // 30 characters, [a-z0-9]
        std::string valuePassPhrase;    // 38 characters, [A-Za-z0-9]
        std::array<uint8_t, 8> salt{};  // salt of both derivations
    };

    // Checks the form of the settings and derives the key material from them. Empty on success,
    // else a message naming the setting (never its value); the previous state is then kept.
    static std::string Configure(const Settings& settings);
    // Reads config/security.json (fields "keyNamePassPhrase", "valuePassPhrase", "saltHex": 16 hex
    // digits) and configures the store. Empty on success, else a message naming file and field:
    // start-up shows it and stops.
    static std::string LoadSettings();
    // Parses the JSON object of the settings file; `error` names the field on failure.
    static std::optional<Settings> ParseSettings(const nlohmann::json& config, std::string& error);
    static bool IsConfigured();
    // Forgets the derived values; the next use loads config/security.json again.
    static void ResetStatics();

    // Lower-case hex MD5 of the UTF-8 bytes (32 characters).
    static std::string MakeHash(std::string_view text);
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain);
    // Nullopt when the cipher text does not decipher with valid padding.
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher);
    // Base64 of Encrypt of the UTF-8 bytes.
    static std::string Encrypt(std::string_view text);
    // Text of Decrypt of the Base64-decoded bytes; nullopt for bad Base64, bad padding or bytes
    // that are not UTF-8.
    static std::optional<std::string> Decrypt(std::string_view base64);

    static void SetSecurityValue(std::string_view key, std::string_view value);
    // The stored text; empty when missing, undecipherable, shorter than the tag or mistagged.
    static std::string GetSecurityValue(std::string_view key);
    // The name under which `key` is stored in the settings store.
    static std::string StoredKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetLong(std::string_view key, int64_t value);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Writes "True" or "False"; reads true/false in any letter case.
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    // A stored empty text also reads as the default.
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void DeleteKey(std::string_view key);
    // Clears the whole settings store, including keys not written through this class.
    static void DeleteAll();
    // Flushes the settings store; false when the file could not be written.
    static bool Save();
};
