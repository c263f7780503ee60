#include "platform/net/MailMessage.h"
#include "platform/net/testing/ReceivedMail.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

MailMessage::Fields MakeFields(std::wstring subject, std::wstring body) {
    using namespace std::chrono;
    return {L"nadawca@example.pl", L"odbiorca@example.pl", std::move(subject), std::move(body),
            sys_days{2025y / 12 / 14} + 14h + 40min + 5s};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

}   // namespace

TEST(MailMessageTest, SubjectIsEncodedFoldedAndDecodesBack) {
    const std::wstring longPolish = [] {
        std::wstring text;
        for (int i = 0; i < 20; ++i)
            text += L"Zażółć gęślą jaźń ";
        return text;
    }();
    const struct {
        std::wstring subject;
        std::wstring decoded;
    } cases[] = {
        {L"", L""},
        {L"Alert", L"Alert"},
        {L"KGHM(sprzedaż): KGHM Kurs = 101,5", L"KGHM(sprzedaż): KGHM Kurs = 101,5"},
        {longPolish, longPolish},
        {L"jeden\r\nBcc: ktos@example.pl\rdwa\n", L"jedenBcc: ktos@example.pldwa"},
        {std::wstring(40, L'€'), std::wstring(40, L'€')},   // three bytes each: no word splits one
    };
    for (const auto& c : cases) {
        const std::string message = MailMessage::Build(MakeFields(c.subject, L"treść"));
        const ReceivedMail mail = ReceivedMail::Parse(message);
        EXPECT_EQ(mail.GetSubject(), c.decoded);
        EXPECT_LE(mail.GetLongestHeaderLine(), MailMessage::kMaxLineLength);
        EXPECT_EQ(mail.CountHeaders("Bcc"), 0);
        for (const std::string& line : Lines(MailMessage::EncodeSubjectHeader(c.subject))) {
            EXPECT_LE(line.size(), MailMessage::kMaxLineLength);
            EXPECT_LT(static_cast<unsigned char>(line.back()), 0x80u) << "header lines are ASCII";
        }
    }
}

TEST(MailMessageTest, HeadersAndBodyFormat) {
    const std::string message =
        MailMessage::Build(MakeFields(L"Temat", L"Wygenerowano alert kupno\nAlert: A\r\nInstrument: B\rkoniec"));
    const ReceivedMail mail = ReceivedMail::Parse(message);
    EXPECT_EQ(mail.GetHeader("Date"), "Sun, 14 Dec 2025 14:40:05 +0000");
    EXPECT_EQ(mail.GetHeader("From"), "<nadawca@example.pl>");
    EXPECT_EQ(mail.GetHeader("To"), "<odbiorca@example.pl>");
    EXPECT_EQ(mail.GetHeader("MIME-Version"), "1.0");
    EXPECT_EQ(mail.GetHeader("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(mail.GetHeader("Content-Transfer-Encoding"), "base64");
    EXPECT_NE(mail.GetHeader("Message-ID").find("@example.pl>"), std::string::npos);
    EXPECT_EQ(mail.GetBody(), L"Wygenerowano alert kupno\r\nAlert: A\r\nInstrument: B\r\nkoniec");
    for (const std::string& line : Lines(mail.GetRawBody()))
        EXPECT_LE(line.size(), MailMessage::kMaxLineLength);
}

TEST(MailMessageTest, LineBreaksInAddressesCannotAddHeaders) {
    MailMessage::Fields fields = MakeFields(L"Temat", L"x");
    fields.to = L"odbiorca@example.pl\r\nBcc: obcy@example.com";
    fields.from = L"nadawca@example.pl\nX-Injected: 1";
    const ReceivedMail mail = ReceivedMail::Parse(MailMessage::Build(fields));
    EXPECT_EQ(mail.CountHeaders("Bcc"), 0);
    EXPECT_EQ(mail.CountHeaders("X-Injected"), 0);
}

TEST(MailMessageTest, ToCrlfNormalisesEveryLineEnd) {
    EXPECT_EQ(MailMessage::ToCrlf("a\nb\r\nc\rd\r\r\n"), "a\r\nb\r\nc\r\nd\r\n\r\n");
    EXPECT_EQ(MailMessage::ToCrlf(""), "");
}
