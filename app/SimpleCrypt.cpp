/*
 * Hands both directions straight to Settings, so the scheme is kept in one place.
 */
#include "app/SimpleCrypt.h"

#include "platform/core/Settings.h"

std::wstring SimpleCrypt::Crypt(const std::wstring& clearText)
{
    return Settings::CryptValue(clearText);
}

std::wstring SimpleCrypt::Decrypt(const std::wstring& cryptedText)
{
    return Settings::DecryptValue(cryptedText);
}
