#include "platform/net/testing/ReceivedMail.h"

#include "platform/util/TextHelper.h"

#include <sodium.h>
#include <strings.h>

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string WithoutWhitespace(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            out.push_back(c);
    }
    return out;
}

}   // namespace

std::string ReceivedMail::Base64Decode(std::string_view text) {
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return {};
    out.resize(length);
    return out;
}

ReceivedMail ReceivedMail::Parse(const std::string& data) {
    ReceivedMail mail;
    std::size_t at = 0;
    while (at < data.size()) {
        std::size_t end = data.find("\r\n", at);
        if (end == std::string::npos)
            end = data.size();
        const std::string line = data.substr(at, end - at);
        at = end + 2;
        if (line.empty())
            break;
        mail.m_longestHeaderLine = std::max(mail.m_longestHeaderLine, line.size());
        if ((line[0] == ' ' || line[0] == '\t') && !mail.m_headers.empty()) {
            mail.m_headers.back().second += line;
            continue;
        }
        const std::size_t colon = line.find(':');
        std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        mail.m_headers.emplace_back(line.substr(0, colon), value);
    }
    mail.m_rawBody = at < data.size() ? data.substr(at) : std::string();
    return mail;
}

std::string ReceivedMail::GetHeader(std::string_view name) const {
    for (const auto& [key, value] : m_headers) {
        if (SameName(key, name))
            return value;
    }
    return {};
}

int ReceivedMail::CountHeaders(std::string_view name) const {
    int count = 0;
    for (const auto& header : m_headers)
        count += SameName(header.first, name) ? 1 : 0;
    return count;
}

std::wstring ReceivedMail::GetSubject() const {
    // Adjacent encoded-words join without the whitespace between them.
    const std::string value = GetHeader("Subject");
    std::string bytes;
    std::size_t at = 0;
    while (at < value.size()) {
        const std::size_t begin = value.find("=?", at);
        if (begin == std::string::npos) {
            bytes += value.substr(at);
            break;
        }
        const std::size_t textStart = value.find('?', value.find('?', begin + 2) + 1) + 1;
        const std::size_t end = value.find("?=", textStart);
        const std::string charsetAndEncoding = value.substr(begin + 2, textStart - begin - 3);
        const std::string gap = value.substr(at, begin - at);
        if (WithoutWhitespace(gap).size() != 0 || at == 0)
            bytes += gap;
        bytes += SameName(charsetAndEncoding, "UTF-8?B") ? Base64Decode(value.substr(textStart, end - textStart))
                                                         : value.substr(begin, end + 2 - begin);
        at = end + 2;
    }
    return TextHelper::FromUtf8(bytes);
}

std::wstring ReceivedMail::GetBody() const {
    if (SameName(GetHeader("Content-Transfer-Encoding"), "base64"))
        return TextHelper::FromUtf8(Base64Decode(WithoutWhitespace(m_rawBody)));
    return TextHelper::FromUtf8(m_rawBody);
}
