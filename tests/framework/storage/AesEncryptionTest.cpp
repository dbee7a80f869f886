/*
 * Pins the save cipher to known results, so that a change in key derivation, block handling,
 * Base64 or text decoding shows up as a failure. Most tests encrypt a text, decrypt it again and
 * compare, with lengths and positions chosen around block and piece borders. Bad ciphertext has to
 * give null, while malformed UTF-8 is replaced. The last two tests write an override file and call
 * ResetForTests, because the key is derived once and then kept. The order of writing the file,
 * resetting and first use therefore decides which key a test sees.
 */
#include "framework/storage/AesEncryption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"

namespace {

using Pelm::Saving::SaveCipherSettings;

class Cipher : public ::testing::Test {
protected:
    void TearDown() override {
        // The file lies in the persistent data folder, so if it stayed, a later key derivation
        // would pick it up.
        Engine::FileIO::Remove(OverridePath());
    }
    static std::string OverridePath() {
        return Engine::Paths::PersistentDataPath() + "/" + SaveCipherSettings::OverrideFileName;
    }
};

// A text and the exact Base64 expected for it, used in both directions.
struct Vector {
    std::string plain;
    std::string cipher;
};

// Made with an independent PBKDF2 and AES-128-CBC from the shipped key material.
const std::vector<Vector> kVectors = {
    {"", ""},
    {"0123456789abcdef", "fHIzQLd8ju+ka1U61q6u+Q=="},
    {"0123456789abcdefg", "fHIzQLd8ju+ka1U61q6u+Vuq1RNIuTzvSJnF2ZF//f0="},
    {"{\"IsNew\":true}", "jioh9wgaiJ6T9mx3jTIylg=="},
    {"Gr\xC3\xBC\xC3\x9F"
     "e, \xE4\xB8\x96\xE7\x95\x8C",
     "zDe/qBNL5bq/1dad8t0+rA=="},
};

TEST_F(Cipher, KnownVectorsBothWays) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(AesEncryption::Encrypt(v.plain), v.cipher);
        EXPECT_EQ(AesEncryption::Decrypt(v.cipher), v.plain);
    }
}

TEST_F(Cipher, WholeBlocksGetNoPaddingAndAPartialBlockIsZeroFilled) {
    // 16 bytes: one block, 24 Base64 characters; 17 bytes: two blocks, 44 characters.
    EXPECT_EQ(AesEncryption::Encrypt(std::string(16, 'x')).size(), 24u);
    // 17 bytes fill up to 32, and Base64 turns each started group of 3 bytes into 4 characters: 11
    // groups give 44.
    EXPECT_EQ(AesEncryption::Encrypt(std::string(17, 'x')).size(), 44u);
    // The 17 bytes and 15 zero bytes encipher like the 32 bytes themselves.
    EXPECT_EQ(AesEncryption::Encrypt(std::string(17, 'x')),
              AesEncryption::Encrypt(std::string(17, 'x') + std::string(15, '\0')));
}

TEST_F(Cipher, EmptyDecryptsToEmptyNotNull) {
    // Compares with an optional that holds an empty string, because null is the sign of unreadable
    // input.
    EXPECT_EQ(AesEncryption::Decrypt(""), std::optional<std::string>(""));
}

TEST_F(Cipher, TrailingNulsAreLostInARoundTrip) {
    // The explicit length keeps the two NULs; without it the string would end at the first one.
    const std::string text("ab\0\0", 4);
    // The zero fill of a last block cannot be told from zero bytes of the text itself, so
    // decryption drops both. A NUL with text after it survives, as the next check shows.
    EXPECT_EQ(AesEncryption::Decrypt(AesEncryption::Encrypt(text)), "ab");
    const std::string inner("a\0b", 3);
    EXPECT_EQ(AesEncryption::Decrypt(AesEncryption::Encrypt(inner)), inner);
}

TEST_F(Cipher, BytesAndTextEncipherAlike) {
    const std::vector<std::uint8_t> bytes = {'0', '1', '2'};
    EXPECT_EQ(AesEncryption::Encrypt(bytes), AesEncryption::Encrypt(std::string_view("012")));
}

// Lengths about the cipher's block (16 bytes), the Base64 quantum (3) and the
// decoder's wide steps (24 and 12 bytes a step, 3,072 a piece), and long texts.
TEST_F(Cipher, RoundTripsOnEveryEdge) {
    const std::size_t sizes[] = {0,    1,    2,    3,    15,   16,   17,   23,   24,   25,   47,   48,
                                 49,   95,   96,   97,   3071, 3072, 3073, 3087, 3088, 6143, 6144, 6145,
                                 9216, 20000, 100003};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        std::string plain(size, ' ');
        // Gives characters from '!' (33) to 'z' (122), so no text ends in a NUL that the round
        // trip would drop. The i / 13 part shifts the pattern so that it does not simply repeat
        // every 90 characters.
        for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<char>('!' + (i * 7 + i / 13) % 90);
        const std::string cipher = AesEncryption::Encrypt(plain);
        // Rounds up to whole blocks, then to whole Base64 groups. For 17: 32 bytes, 32 / 3 * 4 =
        // 40, and 4 more for the remaining 2 bytes make 44. For 48: nothing remains, so 64. For 0
        // both parts are 0.
        EXPECT_EQ(cipher.size(), (size + 15) / 16 * 16 / 3 * 4 + ((size + 15) / 16 * 16 % 3 ? 4 : 0));
        EXPECT_EQ(AesEncryption::Decrypt(cipher), plain);
    }
}

// Text outside ASCII in any piece of a long text is still checked and kept or replaced.
TEST_F(Cipher, Utf8IsCheckedInEveryPieceOfALongText) {
    for (const std::size_t at : {std::size_t{0}, std::size_t{3071}, std::size_t{3072}, std::size_t{9000}, std::size_t{19998}}) {
        SCOPED_TRACE(at);
        std::string valid(20000, 'a');
        // The two bytes of one character replace two letters, so the length stays 20000. At 3071
        // the character lies across the 3,072 border, and at 19998 it ends the text.
        valid.replace(at, 2, "\xC3\xA9");
        EXPECT_EQ(AesEncryption::Decrypt(AesEncryption::Encrypt(valid)), valid);
        std::string broken(20000, 'a');
        broken[at] = '\xFF';
        std::string expected = broken;
        // One bad byte becomes a three-byte replacement character, so the expected text is 2 bytes
        // longer than the input.
        expected.replace(at, 1, "\xEF\xBF\xBD");
        EXPECT_EQ(AesEncryption::Decrypt(AesEncryption::Encrypt(broken)), expected);
    }
}

// A long text is refused for a bad character anywhere, and read past white space anywhere.
TEST_F(Cipher, LongBase64IsCheckedAndSpacedAnywhere) {
    const std::string plain(5000, 'q');
    const std::string cipher = AesEncryption::Encrypt(plain);
    // 5000 bytes fill up to 5008, which makes 6680 Base64 characters ending in two '='. The last
    // position, 6677, is thus the final character before the padding.
    for (const std::size_t at : {std::size_t{0}, std::size_t{5}, std::size_t{31}, std::size_t{32}, std::size_t{40},
                                 std::size_t{4095}, std::size_t{4096}, cipher.size() - 3}) {
        SCOPED_TRACE(at);
        std::string damaged = cipher;
        damaged[at] = '*';
        EXPECT_EQ(AesEncryption::Decrypt(damaged), std::nullopt);
        std::string spaced = cipher;
        // Inserts without overwriting anything, so the full text must come back; at 0 the input
        // begins with the line break.
        spaced.insert(at, "\r\n");
        EXPECT_EQ(AesEncryption::Decrypt(spaced), plain);
    }
}

TEST_F(Cipher, BadInputGivesNullWithoutThrowing) {
    // Correct Base64, but 20 is not a multiple of 16, so it fails at the cipher step and not at
    // decoding.
    const std::string twentyBytes = "AAECAwQFBgcICQoLDA0ODxAREhM=";  // Base64 of 20 bytes
    // Covers null, foreign characters, a length that is not a multiple of 4, '=' in the middle,
    // '=' alone, too much padding, text after the padding, and a known vector with its last '='
    // missing.
    const std::vector<std::optional<std::string>> cases = {
        std::nullopt, "%%%",      twentyBytes,
        "abc",        "ab=c",     "====",
        "QQ===",      "QQ==QQ==", "fHIzQLd8ju+ka1U61q6u+Q=",
    };
    for (const auto& input : cases) {
        SCOPED_TRACE(input.value_or("<null>"));
        // Starts with a value, so the null checked below must come from Decrypt and not from an
        // untouched variable.
        std::optional<std::string> result = std::string("not set");
        EXPECT_NO_THROW(result = AesEncryption::Decrypt(input));
        EXPECT_EQ(result, std::nullopt);
    }
}

TEST_F(Cipher, LineBreaksInTheBase64AreSkipped) {
    EXPECT_EQ(AesEncryption::Decrypt("fHIzQLd8ju+k\r\na1U61q6u+Q==\n"), "0123456789abcdef");
}

TEST_F(Cipher, MalformedUtf8BecomesReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    // Pairs raw bytes with the text expected after a round trip. How many replacement characters
    // appear matters: a sequence cut short gives one, while each byte of an overlong or surrogate
    // form gives its own.
    const struct {
        std::vector<std::uint8_t> bytes;
        std::string text;
    } cases[] = {
        {{'a', 0xFF, 'b'}, "a" + replacement + "b"},
        {{'a', 0xE2, 0x82}, "a" + replacement},                         // cut short at the end
        {{0xE2, 0x82, 'z'}, replacement + "z"},                         // one maximal part, one replacement
        {{0xC0, 0x80}, replacement + replacement},                      // overlong form
        {{0xED, 0xA0, 0x80}, replacement + replacement + replacement},  // surrogate
        {{0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80"},                 // valid four bytes stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AesEncryption::Decrypt(AesEncryption::Encrypt(c.bytes)), c.text);
    }
}

TEST_F(Cipher, OtherKeyMaterialDecipheresToDifferentTextWithoutFailing) {
    const std::string cipher = AesEncryption::Encrypt(std::string_view("{\"IsNew\":true}"));
    AesEncryption::SetSettingsForTests({"Other", "Rw7tLq2Xv9Bn4Kc#", "Jp3wQe8Tz1Dm5Fu!"});
    const std::optional<std::string> text = AesEncryption::Decrypt(cipher);
    // A different key is not reported as null: the bytes decipher to something else, and malformed
    // UTF-8 in them is replaced. ASSERT guards the dereference below.
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(*text, "{\"IsNew\":true}");
}

TEST_F(Cipher, OverrideFileReplacesOnlyTheFieldsItNamesAndIsReadOnce) {
    // Taken before the override file exists, so this result uses the shipped settings.
    const std::string shipped = AesEncryption::Encrypt(std::string_view("0123456789abcdef"));
    Engine::FileIO::WriteAllTextAtomic(OverridePath(), R"({"Password":"Other"})");
    AesEncryption::ResetForTests();  // a later run reads the file
    const std::string overridden = AesEncryption::Encrypt(std::string_view("0123456789abcdef"));
    EXPECT_NE(overridden, shipped);

    // Only the password differs from the shipped settings here. Equal output shows that the file's
    // single field replaced the password and left the other two alone.
    AesEncryption::SetSettingsForTests({"Other", "Rw7tLq2Xv9Bn4Kc#", "Jp3wQe8Tz1Dm5Fu!"});
    EXPECT_EQ(AesEncryption::Encrypt(std::string_view("0123456789abcdef")), overridden);

    // The key is derived once: a later change of the file does not reach this process.
    AesEncryption::ResetForTests();  // a later run again, forgetting the test's own values
    // Derives the key now, while the file still says "Other"; the write below comes too late to
    // change it.
    AesEncryption::Prepare();
    Engine::FileIO::WriteAllTextAtomic(OverridePath(), R"({"Password":"Third"})");
    EXPECT_EQ(AesEncryption::Encrypt(std::string_view("0123456789abcdef")), overridden);
}

TEST_F(Cipher, BrokenSettingIsReportedAtStartAndDecryptStillDoesNotThrow) {
    // 100,000 nested arrays, far beyond the limit of 512 levels, must end in an ordinary error and
    // not exhaust the stack. The string has to outlive the case table, which keeps only a pointer
    // to its characters.
    const std::string deep = "{\"Password\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const struct {
        const char* text;
        const char* fragment;
    } cases[] = {
        {R"({"VIKey":"short"})", "VIKey must be 16 bytes"},
        {R"({"Password":""})", "Password must not be empty"},
        {R"({"SaltKey":""})", "SaltKey must not be empty"},
        {R"({"VIKey":5})", "VIKey"},
        {"not json", "SaveCipher.json"},
        {deep.c_str(), "nests deeper than 512 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::FileIO::WriteAllTextAtomic(OverridePath(), c.text);
        AesEncryption::ResetForTests();  // each case is a run that reads its own setting
        try {
            AesEncryption::Prepare();
            // Reached only when Prepare does not throw; without it a setting that was wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // Looks for a fragment, so the rest of the message may change, but it must still name
            // the field, the file or the limit at fault.
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
        EXPECT_THROW(AesEncryption::Encrypt(std::string_view("x")), std::runtime_error);
        // The input is one of the known vectors, so null comes from the broken setting and not
        // from the text. Encrypt throws for the same setting, whereas Decrypt keeps to its null
        // result.
        EXPECT_EQ(AesEncryption::Decrypt("fHIzQLd8ju+ka1U61q6u+Q=="), std::nullopt);
    }
}

}  // namespace
