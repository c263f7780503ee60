#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A mail as an SMTP server received it, taken apart for checks: headers
// unfolded, the RFC 2047 subject and a base64 body decoded.
class ReceivedMail {
public:
    static ReceivedMail Parse(const std::string& data);
    // Empty on malformed input.
    static std::string Base64Decode(std::string_view text);

    // The unfolded value of the first header of that name (any case).
    std::string GetHeader(std::string_view name) const;
    int CountHeaders(std::string_view name) const;
    std::wstring GetSubject() const;
    std::wstring GetBody() const;
    std::size_t GetLongestHeaderLine() const { return m_longestHeaderLine; }
    const std::string& GetRawBody() const { return m_rawBody; }

private:
    std::vector<std::pair<std::string, std::string>> m_headers;
    std::string m_rawBody;
    std::size_t m_longestHeaderLine = 0;
};
