/*
 * The tests pin how preferences are stored: the key name is hashed with a derived salt, and the
 * value gets its MD5 appended before it is encrypted and written as Base64. Reading reverses these
 * steps, and a value that fails at any of them counts as missing, so the caller gets its default.
 * The fixture supplies fixed settings and a store in a temporary directory, which makes the stored
 * bytes predictable. Other tests cover parsing and loading the settings, refusing malformed ones,
 * and running without settings or without an engine.
 */
#include "foundation/store/SecurityPlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/store/StoreTestFixture.h"

namespace {

using Prefs = SecurityPlayerPrefs;

// Known answers for TestStoreSettings(), computed once with the OpenSSL command line:
//   K=abcdefghijklmnopqrstuvwxyz0123  V=TestValuePhrase0123456789abcdefghijKLM  S=0102030405060708
//   kdf() { openssl kdf -keylen $1 -kdfopt digest:SHA1 -kdfopt pass:$2 -kdfopt hexsalt:$S
//           -kdfopt iter:1000 PBKDF2 | tr -d ':'; }                    (one line)
//   SK=$(kdf 16 $K | xxd -r -p | base64 -w0)                  # the key-name salt
//   KI=$(kdf 48 $V); KEY=${KI:0:64}; IV=${KI:64:32}
//   md5() { printf '%s' "$1" | openssl dgst -md5 -r | cut -d' ' -f1; }
//   enc() { printf '%s' "$1" | openssl enc -aes-256-cbc -K $KEY -iv $IV -base64 -A; }
//   md5 "MyGold$SK"; enc "250$(md5 250)"; enc 250; enc "$(md5 '')"; enc "$(md5 x)"
constexpr const char* kSaltForKey = "M5SMpVIdO9CSeNTMUeDdyg==";
// This is the MD5 of the key name followed by the salt text, in 32 lower-case hex digits.
constexpr const char* kMyGoldKey = "0377210e4fe096705b9fb34de2f196c3";
// "250" plus its 32-digit tag makes 35 bytes, padding fills them to 48, and Base64 turns those
// into 64 characters.
constexpr const char* kMyGold250 = "ki83sjnpsc/jfiXKB2WOANiDbxswNYO7efURMyO+vP6lsLdeU1jzL15UkBTCEDtm";
// Only the three digits were encrypted here. They fit one 16-byte block, hence 24 characters.
constexpr const char* kTagless250 = "fGfJa27tM0ar0NgkPHVAbA==";  // "250"
constexpr const char* kEmptyTagged =
    "swfQjITAqfzVXU2piy/lcAcozD7W5quEN0OITu3PgR68Wq8/+4FwErIFA6GJUq7P";  // "" + tag
// The text inside has the length of a tag but does not match the empty value in front of it.
constexpr const char* kOther32 =
    "5q0RV0CBGZjGesTJu0awYW8lYZqbIlwCjRb+PocZIW+OYscoDH/TPDw65vMIvADd";  // md5("x")

using SecurityPlayerPrefsTest = StoreTest;

TEST_F(SecurityPlayerPrefsTest, KnownAnswerPinsTheStoredPair) {
    // The hash is checked first from its parts and then through StoredKey, so a failure shows
    // whether the hash or the derived salt changed.
    EXPECT_EQ(Prefs::MakeHash(std::string("MyGold") + kSaltForKey), kMyGoldKey);
    EXPECT_EQ(Prefs::StoredKey("MyGold"), kMyGoldKey);
    Prefs::SetInt("MyGold", 250);
    const nlohmann::json pairs = StoredPairs();
    ASSERT_EQ(pairs.size(), 1u) << pairs.dump();
    EXPECT_EQ(pairs.value(kMyGoldKey, ""), kMyGold250);
    // And the same bytes read back.
    EXPECT_EQ(Prefs::GetInt("MyGold", 0), 250);
    // Decrypt returns the text with its tag still attached; checking and removing the tag belongs
    // to the read functions.
    EXPECT_EQ(Prefs::Decrypt(std::string_view(kMyGold250)), "250" + Prefs::MakeHash("250"));
}

TEST_F(SecurityPlayerPrefsTest, MakeHashIsLowerHexMd5OfUtf8) {
    EXPECT_EQ(Prefs::MakeHash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Prefs::MakeHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(SecurityPlayerPrefsTest, FreshStoreGivesDefaultThenTheWrittenValue) {
    EXPECT_EQ(Prefs::GetInt("MyGold", 0), 0);
    Prefs::SetInt("MyGold", 250);
    EXPECT_EQ(Prefs::GetInt("MyGold", 0), 250);
    Prefs::SetInt("MyGold", -3);
    EXPECT_EQ(Prefs::GetInt("MyGold", 0), -3);
}

// Key and IV are derived from the settings alone, so equal texts encrypt to equal bytes. The names
// stay apart because each is part of its own hash.
TEST_F(SecurityPlayerPrefsTest, SameTextGivesSameCipherTextAndNamesNeverShareAKey) {
    Prefs::SetString("a", "same");
    Prefs::SetString("b", "same");
    const std::string a = store().GetString(Prefs::StoredKey("a"));
    EXPECT_EQ(a, store().GetString(Prefs::StoredKey("b")));
    EXPECT_NE(Prefs::StoredKey("a"), Prefs::StoredKey("b"));
    Prefs::SetString("a", "same");
    EXPECT_EQ(store().GetString(Prefs::StoredKey("a")), a);
    // No readable name reaches the store.
    EXPECT_FALSE(StoredPairs().dump().find("same") != std::string::npos);
}

// Stored values that must read as missing: the caller's default, never a crash.
TEST_F(SecurityPlayerPrefsTest, DamagedValuesReadAsTheDefault) {
    std::string altered = kMyGold250;
    // The swap always picks a different letter, so the text really changes but remains valid
    // Base64.
    altered[10] = altered[10] == 'A' ? 'B' : 'A';
    std::string lastBlockAltered = kMyGold250;
    lastBlockAltered[lastBlockAltered.size() - 3] =
        lastBlockAltered[lastBlockAltered.size() - 3] == 'A' ? 'B' : 'A';
    // The rows stop at different steps. 16 characters decode to 12 bytes, less than one block; 63
    // characters are no full Base64 group; "250" without a tag is shorter than 32 characters. The
    // tag of the empty text does match, yet an empty value reads as missing too.
    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"one Base64 character altered", altered},
        {"padding block altered", lastBlockAltered},
        {"shortened to less than a block", std::string(kMyGold250).substr(0, 16)},
        {"cut by one block", std::string(kMyGold250).substr(0, 44)},
        {"length not a multiple of four", std::string(kMyGold250).substr(0, 63)},
        {"re-enciphered without the tag", kTagless250},
        {"exactly 32 characters, the tag of empty text", kEmptyTagged},
        {"exactly 32 characters, not a tag", kOther32},
        {"not Base64", "!!!!not-base64!!"},
        {"padding inside", "ki83=jnpsc/jfiXKB2WOANiDbxswNYO7efURMyO+vP6lsLdeU1jzL15UkBTCEDtm"},
        {"line break inside",
         std::string(kMyGold250).substr(0, 32) + "\n" + std::string(kMyGold250).substr(32)},
        {"empty", ""},
        {"plain text", "250"},
    };
    for (const auto& c : cases) {
        // The value goes straight into the store under the hashed name, past the encryption that
        // SetInt would apply.
        store().SetString(kMyGoldKey, c.stored);
        // Each kind of damage ends as empty text, and the typed reads turn that into the default
        // they were given.
        EXPECT_EQ(Prefs::GetSecurityValue("MyGold"), "") << c.what;
        EXPECT_EQ(Prefs::GetInt("MyGold", 7), 7) << c.what;
        EXPECT_EQ(Prefs::GetString("MyGold", "d"), "d") << c.what;
    }
}

TEST_F(SecurityPlayerPrefsTest, ValuesWrittenUnderOtherSettingsReadAsTheDefault) {
    Prefs::SetInt("MyGold", 250);
    SecurityPlayerPrefs::Settings other = TestStoreSettings();
    // Flipping one bit of the salt changes the derived key name and the value key. The read below
    // therefore looks under another name and finds nothing.
    other.salt[7] ^= 1;
    ASSERT_EQ(Prefs::Configure(other), "");
    EXPECT_EQ(Prefs::GetInt("MyGold", 7), 7);
    // The same stored pair, read back under the key name of the other settings.
    store().SetString(Prefs::StoredKey("MyGold"), kMyGold250);
    EXPECT_EQ(Prefs::GetInt("MyGold", 7), 7);
    other = TestStoreSettings();
    // Here the salt is back to normal and only the phrase for the values changes.
    other.valuePassPhrase[0] = 'X';
    ASSERT_EQ(Prefs::Configure(other), "");
    store().SetString(Prefs::StoredKey("MyGold"), kMyGold250);
    EXPECT_EQ(Prefs::GetInt("MyGold", 7), 7);
}

TEST_F(SecurityPlayerPrefsTest, TypedReadsParseOrGiveTheDefault) {
    const struct {
        const char* text;
        // The whole text must be a number in range: "12x" and " 12" give the default, and
        // 2147483648 is one above the int maximum but still fits GetLong.
        int asInt;  // with default -99
        int64_t asLong;
        // With the default true, only the spellings of "false" change the result, and letter case
        // does not matter.
        bool asBool;  // with default true
    } cases[] = {
        {"12", 12, 12, true},
        {"-5", -5, -5, true},
        {"2147483647", 2147483647, 2147483647, true},
        {"2147483648", -99, 2147483648LL, true},
        {"9223372036854775807", -99, INT64_MAX, true},
        {"12x", -99, -99, true},
        {" 12", -99, -99, true},
        {"abc", -99, -99, true},
        {"true", -99, -99, true},
        {"TRUE", -99, -99, true},
        {"False", -99, -99, false},
        {"fAlSe", -99, -99, false},
        {"yes", -99, -99, true},
        {"1", 1, 1, true},
    };
    for (const auto& c : cases) {
        Prefs::SetString("k", c.text);
        EXPECT_EQ(Prefs::GetInt("k", -99), c.asInt) << c.text;
        EXPECT_EQ(Prefs::GetLong("k", -99), c.asLong) << c.text;
        EXPECT_EQ(Prefs::GetBool("k", true), c.asBool) << c.text;
    }
    Prefs::SetString("k", "0");
    EXPECT_FALSE(Prefs::GetBool("k", false));
}

TEST_F(SecurityPlayerPrefsTest, WrittenTextForms) {
    Prefs::SetBool("b", true);
    // The words are stored with a capital letter, and GetBool has to read them back in that form.
    EXPECT_EQ(Prefs::GetString("b"), "True");
    EXPECT_TRUE(Prefs::GetBool("b", false));
    Prefs::SetBool("b", false);
    EXPECT_EQ(Prefs::GetString("b"), "False");
    EXPECT_FALSE(Prefs::GetBool("b", true));
    // This value lies outside the 32-bit range, so a detour through int would change it.
    Prefs::SetLong("l", -9000000000LL);
    EXPECT_EQ(Prefs::GetString("l"), "-9000000000");
    EXPECT_EQ(Prefs::GetLong("l", 0), -9000000000LL);
    Prefs::SetFloat("f", 1.5f);
    EXPECT_EQ(Prefs::GetString("f"), "1.5");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("f", 0), 1.5f);
    Prefs::SetFloat("f", 0.1f);
    // Exact equality is intended: the written text must carry enough digits to give back the same
    // float, though 0.1 has no exact binary form.
    EXPECT_EQ(Prefs::GetFloat("f", 0), 0.1f);
    Prefs::SetString("f", "x1");
    EXPECT_EQ(Prefs::GetFloat("f", 2.5f), 2.5f);
}

TEST_F(SecurityPlayerPrefsTest, EmptyAndNonAsciiStrings) {
    Prefs::SetString("s", "");
    // The empty text was stored, but a read treats it like a missing value.
    EXPECT_EQ(Prefs::GetString("s", "x"), "x");
    const std::string korean = "\xED\x95\x9C\xEA\xB8\x80 text";
    Prefs::SetString("s", korean);
    EXPECT_EQ(Prefs::GetString("s", "x"), korean);
    const std::string json = R"({"BestScore":10,"FailCount":2})";
    Prefs::SetString("SSD_1", json);
    EXPECT_EQ(Prefs::GetString("SSD_1"), json);
}

TEST_F(SecurityPlayerPrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("MyGold", 5);
    Prefs::SetInt("MyStar", 6);
    // This name is written without hashing, so DeleteKey cannot reach it by a preference name.
    // DeleteAll clears the entire store, including entries made by others.
    store().SetString("foreign", "kept until DeleteAll");
    Prefs::DeleteKey("MyGold");
    EXPECT_EQ(Prefs::GetInt("MyGold", -1), -1);
    EXPECT_EQ(Prefs::GetInt("MyStar", -1), 6);
    EXPECT_TRUE(store().HasKey("foreign"));
    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::GetInt("MyStar", -1), -1);
    EXPECT_FALSE(store().HasKey("foreign"));
}

TEST_F(SecurityPlayerPrefsTest, SettersDoNotFlushSaveDoes) {
    Prefs::SetInt("MyGold", 5);
    // A setter changes only the store in memory, and no file exists until Save() is called.
    EXPECT_TRUE(store().HasUnsavedChanges());
    EXPECT_FALSE(std::filesystem::exists(store().FilePath()));
    EXPECT_TRUE(Prefs::Save());
    std::ifstream in(store().FilePath());
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file contains the hashed name but not the readable one.
    EXPECT_NE(file.find(Prefs::StoredKey("MyGold")), std::string::npos);
    EXPECT_EQ(file.find("MyGold"), std::string::npos);
}

TEST_F(SecurityPlayerPrefsTest, ByteCipherRoundTripAndBadPadding) {
    // The data includes a zero byte and ends in 16, 16, which could be taken for padding. Six
    // bytes need ten of padding, so the result is one block of 16.
    const std::vector<uint8_t> plain{0, 1, 2, 255, 16, 16};
    const std::vector<uint8_t> cipher = Prefs::Encrypt(std::span<const uint8_t>(plain));
    ASSERT_EQ(cipher.size(), 16u);
    EXPECT_EQ(Prefs::Decrypt(std::span<const uint8_t>(cipher)), plain);
    // 15 bytes are no whole block, so decryption gives no result rather than a shortened one.
    std::vector<uint8_t> partial(cipher.begin(), cipher.begin() + 15);
    EXPECT_FALSE(Prefs::Decrypt(std::span<const uint8_t>(partial)));
    EXPECT_EQ(Prefs::Encrypt(std::span<const uint8_t>()).size(), 16u);  // a whole padding block
}

TEST_F(SecurityPlayerPrefsTest, ConfigureRefusesMalformedSettingsAndKeepsTheOldOnes) {
    // This value is written under the valid settings. Reading it after each refused Configure
    // shows that those settings are still in use.
    Prefs::SetInt("MyGold", 250);
    const auto base = TestStoreSettings();
    // Each row breaks one rule: a key phrase of 29 characters instead of 30, an upper-case letter
    // in it, a value phrase of 39 instead of 38, and a symbol in it.
    struct Case {
        const char* what;
        std::string keyPhrase;
        std::string valuePhrase;
        const char* field;
    } cases[] = {
        {"key phrase too short", base.keyNamePassPhrase.substr(1), base.valuePassPhrase, "keyNamePassPhrase"},
        {"key phrase upper case", "Abcdefghijklmnopqrstuvwxyz0123", base.valuePassPhrase,
         "keyNamePassPhrase"},
        {"value phrase too long", base.keyNamePassPhrase, base.valuePassPhrase + "a", "valuePassPhrase"},
        {"value phrase symbol", base.keyNamePassPhrase, "TestValuePhrase0123456789abcdefghijKL!",
         "valuePassPhrase"},
    };
    for (const Case& c : cases) {
        auto s = base;
        s.keyNamePassPhrase = c.keyPhrase;
        s.valuePassPhrase = c.valuePhrase;
        const std::string error = Prefs::Configure(s);
        EXPECT_NE(error.find(c.field), std::string::npos) << c.what << ": " << error;
        // A message may name the field but must not repeat its content, since messages can end up
        // in a log.
        EXPECT_EQ(error.find(c.keyPhrase), std::string::npos) << "secret in message: " << error;
        EXPECT_EQ(error.find(c.valuePhrase), std::string::npos) << "secret in message: " << error;
        EXPECT_EQ(Prefs::GetInt("MyGold", 0), 250) << c.what;
    }
}

TEST_F(SecurityPlayerPrefsTest, ParseSettingsNamesTheBadField) {
    const nlohmann::json good = {{"keyNamePassPhrase", "abcdefghijklmnopqrstuvwxyz0123"},
                                 {"valuePassPhrase", "TestValuePhrase0123456789abcdefghijKLM"},
                                 {"saltHex", "0102030405060708"}};
    std::string error;
    auto parsed = Prefs::ParseSettings(good, error);
    ASSERT_TRUE(parsed) << error;
    // The 16 hex digits of the text must decode to the same 8 bytes that the fixture uses.
    EXPECT_EQ(parsed->salt, TestStoreSettings().salt);
    const struct {
        const char* field;
        // The salt rows try 14 digits, a letter that is no hex digit, and 18 digits, so too short,
        // malformed and too long are all refused.
        nlohmann::json value;  // null: removed
    } cases[] = {
        {"keyNamePassPhrase", nullptr}, {"valuePassPhrase", 12},         {"saltHex", nullptr},
        {"saltHex", "01020304050607"},  {"saltHex", "010203040506070g"}, {"saltHex", "010203040506070809"},
    };
    for (const auto& c : cases) {
        nlohmann::json bad = good;
        if (c.value.is_null())
            bad.erase(c.field);
        else
            bad[c.field] = c.value;
        error.clear();
        EXPECT_FALSE(Prefs::ParseSettings(bad, error)) << c.field;
        // The quotes around the name make sure that the message names the JSON member itself. The
        // file path is required as well, so the reader knows where to correct it.
        EXPECT_NE(error.find(std::string("\"") + c.field + "\""), std::string::npos) << error;
        EXPECT_NE(error.find("config/security.json"), std::string::npos) << error;
    }
}

TEST_F(SecurityPlayerPrefsTest, LoadsSettingsFromTheConfigFile) {
    // The fixture has already configured the store, so its settings must be dropped first, or the
    // file would not be needed.
    Prefs::ResetStatics();
    engine::Resources::MountText("config/security.json",
                                 R"({"keyNamePassPhrase": "abcdefghijklmnopqrstuvwxyz0123",
        "valuePassPhrase": "TestValuePhrase0123456789abcdefghijKLM", "saltHex": "0102030405060708"})");
    // An empty string means success; otherwise the text is the error.
    EXPECT_EQ(Prefs::LoadSettings(), "");
    EXPECT_EQ(Prefs::StoredKey("MyGold"), kMyGoldKey);
    // Lazily too: the first use after a reset loads the file.
    Prefs::ResetStatics();
    EXPECT_FALSE(Prefs::IsConfigured());
    Prefs::SetInt("MyGold", 250);
    // The same bytes as under Configure() show that the settings from the file lead to the same
    // keys.
    EXPECT_EQ(store().GetString(kMyGoldKey), kMyGold250);
}

TEST_F(SecurityPlayerPrefsTest, MissingSettingsDisableTheStoreWithOneClearError) {
    Prefs::ResetStatics();
    engine::Resources::MountText("config/security.json", R"({"keyNamePassPhrase": "tooshort",
        "valuePassPhrase": "TestValuePhrase0123456789abcdefghijKLM", "saltHex": "0102030405060708"})");
    const std::string error = Prefs::LoadSettings();
    EXPECT_NE(error.find("config/security.json"), std::string::npos) << error;
    EXPECT_NE(error.find("keyNamePassPhrase"), std::string::npos) << error;
    // The rejected phrase itself must not appear in the message.
    EXPECT_EQ(error.find("tooshort"), std::string::npos) << error;

    std::vector<std::string> lines;
    auto previous =
        engine::EngineLog::SetSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    // The reset makes the next SetInt try to load the settings itself, this time with the log
    // being captured.
    Prefs::ResetStatics();
    Prefs::SetInt("MyGold", 1);
    EXPECT_EQ(Prefs::GetInt("MyGold", 9), 9);
    Prefs::SetInt("MyStar", 1);
    engine::EngineLog::SetSink(previous);
    // Three calls follow the reset but only one line is logged, so the failure is remembered and
    // not reported on each use.
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(StoredPairs().size(), 0u);
    for (const auto& line : lines)
        EXPECT_EQ(line.find("TestValuePhrase"), std::string::npos) << line;
}

// This test uses no fixture, because it needs a state without a running engine and so without a
// store. The settings are valid, which leaves the missing store as the only reason why the value
// is dropped and Save() fails.
TEST(SecurityPlayerPrefsNoEngine, ReadsDefaultWritesNothing) {
    SecurityPlayerPrefs::ResetStatics();
    ASSERT_EQ(engine::Engine::TryCurrent(), nullptr);
    ASSERT_EQ(SecurityPlayerPrefs::Configure(TestStoreSettings()), "");
    SecurityPlayerPrefs::SetInt("MyGold", 5);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 3), 3);
    EXPECT_FALSE(SecurityPlayerPrefs::Save());
    // The settings are static, so they are cleared for the tests that run afterwards.
    SecurityPlayerPrefs::ResetStatics();
}

// The shipped settings have exactly the form the store asks for.
TEST(SecurityPlayerPrefsConfig, ShippedSettingsAreWellFormed) {
    // The file is read from the source tree through a path set at build time, since no resources
    // are mounted here.
    std::ifstream in(std::string(THREEMATCH_SOURCE_DIR) + "/assets/config/security.json");
    ASSERT_TRUE(in);
    // With exceptions turned off, broken JSON gives a discarded value instead of a throw.
    const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
    std::string error;
    auto settings = SecurityPlayerPrefs::ParseSettings(config, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(SecurityPlayerPrefs::Configure(*settings), "");
    // The shipped key phrase must not be the one used by the tests.
    EXPECT_NE(settings->keyNamePassPhrase, TestStoreSettings().keyNamePassPhrase);
    SecurityPlayerPrefs::ResetStatics();
}

}  // namespace
