#pragma once
#include <chrono>
#include <string>
#include <string_view>

// The text of one plain-text e-mail as it goes over SMTP (RFC 5322 with MIME):
// UTF-8 throughout, the subject as RFC 2047 encoded-words ("=?UTF-8?B?...?=")
// folded so that no header line exceeds 76 characters, and the body with CRLF
// line ends sent as base64 ("Content-Transfer-Encoding: base64"). Base64 keeps
// any UTF-8 text and any line length intact on every server, with no need for
// the 8BITMIME extension and no line of the body that SMTP could take for the
// end of the data.
class MailMessage {
public:
    static constexpr std::size_t kMaxLineLength = 76;

    struct Fields {
        std::wstring from;      // addresses without angle brackets
        std::wstring to;
        std::wstring subject;
        std::wstring body;
        std::chrono::system_clock::time_point date;
    };

    // Every header value is taken with CR and LF removed.
    static std::string Build(const Fields& fields);

    // "Subject: " followed by the folded encoded-words, without the final CRLF.
    static std::string EncodeSubjectHeader(std::wstring_view subject);
    // The text with every CR and LF removed.
    static std::wstring StripLineBreaks(std::wstring_view value);
    // Lone LF, lone CR and CRLF all become CRLF.
    static std::string ToCrlf(std::string_view text);
    // "Sun, 14 Dec 2025 14:40:05 +0000" (always UTC, English names as the
    // format demands).
    static std::string FormatDate(std::chrono::system_clock::time_point date);
    static std::string Base64(std::string_view bytes);
};
