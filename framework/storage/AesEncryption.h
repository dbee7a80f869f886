// The save text cipher: the UTF-8 bytes of a text, zero-padded to whole AES
// blocks, enciphered with AES-128-CBC and written as standard Base64. The key
// comes from PBKDF2-HMAC-SHA1 (1000 rounds) over the SaveCipherSettings; it is
// derived once per process, on a thread of its own started by Prepare or the
// first use, so the start does not wait for it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/storage/SaveCipherSettings.h"

class AesEncryption {
public:
    // Key length in bits.
    static constexpr int KeyLength = 128;

    // A plaintext whose length is a whole number of blocks gets no padding, so
    // the empty one gives the empty text. Failures throw.
    static std::string Encrypt(std::span<const std::uint8_t> value);
    static std::string Encrypt(std::string_view value);

    // The deciphered text with every trailing NUL removed (that is the padding;
    // a text that itself ended in NULs loses them). Malformed UTF-8 becomes
    // U+FFFD. Null input, text that is not Base64, a ciphertext that is not a
    // whole number of blocks or any other failure gives nullopt; never throws.
    static std::optional<std::string> Decrypt(std::optional<std::string_view> value);

    // Reads and checks the setting now, so a broken setting is reported at
    // start rather than as unreadable saves, and starts deriving the key.
    // Throws std::runtime_error.
    static void Prepare();

    // Tests: cipher with these values instead of the setting; ResetForTests
    // forgets them and the derived key.
    static void SetSettingsForTests(const Pelm::Saving::SaveCipherSettings& settings);
    static void ResetForTests();
};
