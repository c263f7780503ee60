#pragma once
#include <cstdint>
#include <string>

// The current values of the local alerts' general settings, as the rest of
// the alert engine reads them (a copy: the options dialog may replace them
// at any time).
struct AlertSettingsValues {
    // SMTP encryption: none, SSL/TLS from the start, or STARTTLS.
    enum SmtpEncryption { EncryptionNone = 0, EncryptionSslTls = 1, EncryptionStartTls = 2 };

    std::wstring destinationAddress;
    std::wstring host;
    std::wstring user;
    std::wstring password;   // held decrypted, never logged
    std::int32_t port = 25;
    std::int32_t encryption = EncryptionNone;
    std::wstring buySound;
    std::wstring sellSound;
    std::uint32_t windowTime = 0;   // seconds a popup stays
    bool generateOnce = false;
    bool generateSynchronously = false;
    bool informSound = false;
    bool informMail = false;
    bool informWindow = false;
};
