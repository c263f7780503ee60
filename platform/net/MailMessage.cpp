/*
 * Builds a complete plain-text mail: headers, a blank line, then the body in base64 lines. Header
 * values lose their line breaks before use, while the body has its line breaks unified to CRLF.
 * The subject is encoded as a chain of base64 words, cut between characters. Base64 serves both
 * subject and body, and its callers choose the piece sizes.
 */
#include "platform/net/MailMessage.h"

#include "platform/util/Guid.h"
#include "platform/util/TextHelper.h"

#include <sodium.h>

#include <cstdio>
#include <ctime>

namespace {

constexpr std::string_view kCrlf = "\r\n";
constexpr std::string_view kSubjectName = "Subject: ";
// Bytes of UTF-8 per encoded-word: 39 bytes give 52 base64 characters, so
// "Subject: " with the first word ("=?UTF-8?B?" ... "?=") stays at 73.
constexpr std::size_t kWordBytes = 39;
// Base64 lines of the body: 76 characters, a multiple of 4.
constexpr std::size_t kBodyLineBytes = 57;

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The longest prefix of at most kWordBytes that does not cut a character.
std::size_t WordLength(std::string_view rest) {
    if (rest.size() <= kWordBytes)
        return rest.size();
    std::size_t length = kWordBytes;
    // The byte at length would start the next word, so a continuation byte there means a cut
    // character. With 38 ASCII bytes and then a two-byte character, rest[39] is its second byte
    // and the word ends at 38. Valid UTF-8 gives at least 36, which keeps the caller's loop
    // moving.
    while (length > 0 && IsUtf8Continuation(rest[length]))
        --length;
    return length;
}

// A line break left in a value would end its header and let the remainder pass as another one.
std::string HeaderValue(std::wstring_view value) {
    return TextHelper::ToUtf8(MailMessage::StripLineBreaks(value));
}

// Takes what follows the last '@'. A missing or empty domain, or one with other characters such as
// non-ASCII letters, becomes "localhost", so the Message-ID stays well formed.
std::string AddressDomain(const std::string& address) {
    const std::size_t at = address.rfind('@');
    std::string domain = at == std::string::npos ? std::string() : address.substr(at + 1);
    for (char c : domain) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '.' || c == '-';
        if (!allowed)
            return "localhost";
    }
    return domain.empty() ? "localhost" : domain;
}

std::string MessageId(const std::string& from) {
    std::wstring id = Guid::Convert(Guid::Create());
    id = id.substr(1, id.size() - 2);   // without the braces
    return "<" + TextHelper::ToUtf8(id) + "@" + AddressDomain(from) + ">";
}

void AppendHeader(std::string& out, std::string_view name, std::string_view value) {
    out.append(name).append(": ").append(value).append(kCrlf);
}

}   // namespace

std::string MailMessage::Build(const Fields& fields) {
    const std::string from = HeaderValue(fields.from);
    std::string out;
    AppendHeader(out, "Date", FormatDate(fields.date));
    AppendHeader(out, "From", "<" + from + ">");
    AppendHeader(out, "To", "<" + HeaderValue(fields.to) + ">");
    out.append(EncodeSubjectHeader(fields.subject)).append(kCrlf);
    AppendHeader(out, "Message-ID", MessageId(from));
    AppendHeader(out, "MIME-Version", "1.0");
    AppendHeader(out, "Content-Type", "text/plain; charset=UTF-8");
    AppendHeader(out, "Content-Transfer-Encoding", "base64");
    // The blank line ends the headers; anything appended after it is body.
    out.append(kCrlf);

    const std::string body = ToCrlf(TextHelper::ToUtf8(fields.body));
    // 57 is a multiple of 3, so padding can occur on the last line alone. A body of 130 bytes is
    // cut into 57, 57 and 16, giving lines of 76, 76 and 24 characters. A cut inside a character
    // does no harm, as the decoder joins the bytes again.
    for (std::size_t at = 0; at < body.size(); at += kBodyLineBytes)
        out.append(Base64(std::string_view(body).substr(at, kBodyLineBytes))).append(kCrlf);
    return out;
}

std::string MailMessage::EncodeSubjectHeader(std::wstring_view subject) {
    const std::string text = HeaderValue(subject);
    std::string out(kSubjectName);
    std::string_view rest = text;
    bool first = true;
    while (!rest.empty()) {
        const std::size_t length = WordLength(rest);
        // A line break and a space continue the header, and mail readers drop that gap between
        // encoded words. A subject of 100 ASCII bytes becomes words of 39, 39 and 22 bytes.
        if (!first)
            out.append(kCrlf).append(" ");
        out.append("=?UTF-8?B?").append(Base64(rest.substr(0, length))).append("?=");
        rest.remove_prefix(length);
        first = false;
    }
    return out;
}

std::wstring MailMessage::StripLineBreaks(std::wstring_view value) {
    std::wstring out;
    out.reserve(value.size());
    for (wchar_t c : value) {
        if (c != L'\r' && c != L'\n')
            out.push_back(c);
    }
    return out;
}

// CRLF, a lone CR and a lone LF each become one CRLF, so "a\r\nb\nc" gets two line breaks, not
// three.
std::string MailMessage::ToCrlf(std::string_view text) {
    std::string out;
    // Some room for added CRs; a text with many short lines still grows the string.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out.append(kCrlf);
        } else if (c == '\n') {
            out.append(kCrlf);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string MailMessage::FormatDate(std::chrono::system_clock::time_point date) {
    // Fixed English names, since mail dates must not follow the locale.
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    // The time is UTC, hence the constant offset. The epoch gives "Thu, 01 Jan 1970 00:00:00
    // +0000", 31 characters, which leaves room in the buffer.
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string MailMessage::Base64(std::string_view bytes) {
    if (bytes.empty())
        return {};
    // The macro counts the terminating zero, which sodium_bin2base64 needs room for: 39 bytes give
    // 53 here and 52 after the resize.
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);   // the terminating zero
    return out;
}
