#pragma once
#include <string>

// The reversible scrambling of stored passwords shared with the updater: the
// same scheme and per-user key as Settings::CryptValue, so a password stored
// by the options dialog reads back here.
class SimpleCrypt {
public:
    static std::wstring Crypt(const std::wstring& clearText);
    // Empty for a text that does not decrypt.
    static std::wstring Decrypt(const std::wstring& cryptedText);
};
