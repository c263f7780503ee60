#pragma once
#include <array>
#include <string>

// The stored form of secret settings values: libsodium secretbox (random
// nonce + ciphertext, base64) under a random key of the user, kept in the
// key file of the product's application-data folder. The key is made on
// first use; no key is built into the program.
class SettingsCrypt {
public:
    using Key = std::array<unsigned char, 32>;
    static constexpr wchar_t kKeyFileName[] = L"settings.key";

    // Empty text stays empty. Empty on failure (logged).
    static std::wstring Encrypt(const std::wstring& clearText);
    // Empty for empty text; empty and logged when the text does not decrypt.
    static std::wstring Decrypt(const std::wstring& storedText);

    // Reads the key file in `folder`, or makes it: the key is written whole to
    // a temporary file (mode 0600) and linked to the final name, so the name
    // never shows a partial key and, when several processes race, all of them
    // read the first one's key. A key file of the wrong size is replaced.
    static bool LoadOrCreateKey(const std::wstring& folder, Key& key);
};
