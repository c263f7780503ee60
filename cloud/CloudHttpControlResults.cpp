/*
 * Turns an answer of the cloud service into a short text for the user and into yes-or-no facts for
 * the worker. The constructor sorts the body into an XML root or plain text, and Check then goes
 * by the HTTP status first and by the body's verdict after that. Judge picks the XML or the
 * return-code reading, and the code tables supply the wording. StatesRefusal runs the same
 * judgement without showing anything, while IsUnavailable and IsReadable need no object at all.
 */
#include "cloud/CloudHttpControlResults.h"

#include "cloud/CloudHttpStatus.h"
#include "cloud/CloudRequestKind.h"
#include "cloud/CloudTexts.h"
#include "cloud/CloudXml.h"
#include "platform/core/PluginBase.h"
#include "platform/net/HttpsExchange.h"

#include <cwchar>

namespace {

constexpr wchar_t kXmlStart[] = L"<?xml version";
// Begins inside the quoted key, so the text right after a match is the value.
constexpr wchar_t kReturnCodeKey[] = L"return_code\":";
constexpr wchar_t kUnknownError[] = L"Nieokreślony błąd";

} // namespace

// Anything before the XML declaration is dropped. A body without a declaration, or one that does
// not parse, is kept whole in m_text, so that Judge can still look for a return code in it.
CloudHttpControlResults::CloudHttpControlResults(const std::wstring& text, int kind, int status)
    : m_status(status), m_kind(kind)
{
    const std::size_t start = text.find(kXmlStart);
    if (start == std::wstring::npos) {
        m_text = text;
        return;
    }
    try {
        m_root = m_document.Load(text.substr(start));
    } catch (const XmlDomError&) {
        m_root = {};
        m_text = text;
    }
}

// A 401 is explained from its login error alone and a lost connection by a fixed text; the body is
// judged for other statuses only. With quietOnSuccess a success verdict is skipped, but a failure
// is still shown.
void CloudHttpControlResults::Check(bool quietOnSuccess)
{
    m_shown.clear();
    try {
        if (m_status == CloudHttpStatus::kUnauthorized)
            CheckLogin();
        else if (m_status == HttpsExchange::kNoConnection)
            Show(CloudTexts::kNoConnection);
        else if (const auto verdict = Judge(); verdict && !(verdict->success && quietOnSuccess))
            Show(verdict->text);
    } catch (const XmlDomError&) {
        // An error list with a text between its items: nothing to show.
    }
}

// The 200 is only a filler, since Judge looks at the body and the kind and not at the status. A
// body that says nothing, or an error list that cannot be read, counts as no refusal.
bool CloudHttpControlResults::StatesRefusal(const std::wstring& text, int kind)
{
    try {
        const auto verdict = CloudHttpControlResults(text, kind, 200).Judge();
        return verdict && !verdict->success;
    } catch (const XmlDomError&) {
        return false;
    }
}

// Needs an auth element with a non-zero error code, else nothing is shown. Codes 1 and 2 share one
// text; a 7 would give "Inny błąd logowania (7)".
void CloudHttpControlResults::CheckLogin()
{
    if (!m_root)
        return;
    const XmlElement auth = m_root.Find(L"auth");
    if (!auth)
        return;
    int code = 0;
    if (!CloudXml::ReadInt(auth, L"error", code) || code == 0)
        return;
    if (code == 1 || code == 2) {
        Show(CloudTexts::kUndefinedUser);
        return;
    }
    Show(L"Inny błąd logowania (" + std::to_wstring(code) + L")");
}

std::optional<CloudHttpControlResults::Verdict> CloudHttpControlResults::Judge() const
{
    return m_root ? JudgeXml() : JudgeReturnCodeText();
}

// A definition takes precedence over an error list, and its status over its return_code. Status
// -10, -5 and -1 are failures, while -2 or -3 pass as success; a return_code must be above 0. A
// definition with neither gives no verdict, even if errors are present.
std::optional<CloudHttpControlResults::Verdict> CloudHttpControlResults::JudgeXml() const
{
    if (const XmlElement definition = m_root.Find(L"alertdefinition")) {
        int code = 0;
        if (CloudXml::ReadInt(definition, L"status", code))
            return Verdict{code != -10 && code != -5 && code != -1, StatusText(code, m_kind)};
        if (CloudXml::ReadInt(definition, L"return_code", code))
            return Verdict{code > 0, ReturnCodeText(code)};
        return std::nullopt;
    }
    const XmlElement errors = m_root.Find(L"errors");
    if (!errors)
        return std::nullopt;
    std::wstring joined;
    const std::size_t count = errors.GetChildNodes().size();
    // Each item adds a line break even when its own text is empty, so joined stays empty only for
    // a list without items.
    for (std::size_t index = 0; index < count; ++index)
        joined += errors.ChildElement(index).GetText() + L"\n";
    // Shown whether a success is quiet or not; an empty list says nothing.
    if (joined.empty())
        return std::nullopt;
    return Verdict{false, joined};
}

// Reads what stands between the key and the next closing brace: {"return_code":4} yields 4, a
// success. For eGetAlertEvents the scale differs: 0 is the success and its text is empty, whereas
// for other kinds 0 is a failure with the unknown-error text.
std::optional<CloudHttpControlResults::Verdict> CloudHttpControlResults::JudgeReturnCodeText() const
{
    const std::size_t key = m_text.find(kReturnCodeKey);
    if (key == std::wstring::npos)
        return std::nullopt;
    const std::size_t close = m_text.find(L'}', key);
    if (close == std::wstring::npos)
        return std::nullopt;
    const std::size_t valueStart = key + std::wcslen(kReturnCodeKey);
    const int code = CloudXml::ParseInt(m_text.substr(valueStart, close - valueStart));
    const bool events = m_kind == eGetAlertEvents;
    return Verdict{events ? code == 0 : code > 0, events ? NotificationErrorText(code) : ReturnCodeText(code)};
}

// An empty text leaves m_shown empty too, so the caller of Check can tell that the user saw
// nothing. Status -4 is such a case.
void CloudHttpControlResults::Show(const std::wstring& text)
{
    if (text.empty())
        return;
    m_shown = text;
    ShowInfo(text);
}

// Decides whether a read is worth repeating: 0, 302, 408, 429 and 503 count as unavailable, while
// 400, 401 and 404 are real answers.
bool CloudHttpControlResults::IsUnavailable(long status)
{
    return status == HttpsExchange::kNoConnection || status == 0 || status == 408 || status == 429 ||
           (status >= 300 && status < 400) || status >= 500;
}

// An answer that does not parse, or a user record whose id is missing or empty, is unreadable;
// ServeAnswer then treats it like an outage.
bool CloudHttpControlResults::IsReadable(int kind, const std::wstring& text)
{
    if (kind != eGetUser && kind != eGetAllAlerts)
        return true;
    try {
        XmlDocument document;
        const XmlElement root = document.Load(text);
        if (!root)
            return false;
        if (kind == eGetAllAlerts)
            return static_cast<bool>(root.Find(L"alertdefinition"));
        std::wstring id;
        return root.Find(L"user") && CloudXml::ReadText(root, L"id", id) && !id.empty();
    } catch (const XmlDomError&) {
        return false;
    }
}

void CloudHttpControlResults::ShowInfo(const std::wstring& text)
{
    if (text.empty())
        return;
    const std::wstring line = text + L"\n";
    PluginBase::LogInfo(CloudTexts::kLogSource, L"CloudHttpControlResults::ShowInfo", 291, line);
    PluginBase::ShowInfo(L"", line);
}

// The kind matters for code 1 alone, which reads as "started" after eAddAlert and as "modified"
// otherwise.
std::wstring CloudHttpControlResults::StatusText(int code, int kind)
{
    switch (code) {
    case 0: return L"Nowy (nie wysłany na serwer).";
    case 1: return kind == eAddAlert ? L"Alert został prawidłowo uruchomiony w Chmurze." : L"Alert został zmodyfikowany.";
    case 2: return L"Ponownie wysłany na serwer.";
    case 10: return L"Aktywny - potwierdzony przez serwer.";
    case -1: return L"Potwierdzony przez serwer - błąd.";
    case -2: return L"Oznaczony do usunięcia.";
    case -3: return L"Wysłany na serwer do usunięcia.";
    case -4: return {};
    case -5: return L"Usunięty - błąd.";
    case -10: return L"Brak serwera.";
    default: return kUnknownError;
    }
}

// Code 0 has no entry and falls to the unknown error, in line with the judges, which take only
// codes above 0 as success.
std::wstring CloudHttpControlResults::ReturnCodeText(int code)
{
    switch (code) {
    case 1: return L"Alert został prawidłowo uruchomiony w Chmurze.";
    case 2: return L"Już był zapisany, oczekuje w kolejce do dodania do db i wysłania na serwer, operacja może zaginąć.";
    case 3: return L"Już był dodany do db, status wysłania w db.";
    case 4: return L"Przyjęty, zapisany w db.";
    case -1: return L"Błąd walidacji.";
    case -2:
    case -127: return L"Nieznany błąd serwera - db.";
    case -3: return L"Zapisany w db, nie można wysłać do serwera, będzie ponawiany i nie ucieknie.";
    case -4: return L"Brak obiektu lub już w trakcie usuwania.";
    case -5: return L"Brak połączenia z serwerem.";
    case -10: return L"Nie można się połączyć/brak pośrednika.";
    case -11: return L"Brak odpowiedzi od pośrednika, los nieznany.";
    case -12: return L"Nie można wysłać danych do pośrednika.";
    case -13: return L"Brak odpowiedzi od pośrednika, nie zostanie dodany.";
    case -32: return L"Przekroczono limit alertów.";
    case -33: return L"Brak uprawnień użytkownika.";
    case -34: return L"Brak obiektu.";
    case -35: return L"Użytkownik nieaktywny.";
    default: return kUnknownError;
    }
}

// The success code 0 maps to an empty text, which Show ignores.
std::wstring CloudHttpControlResults::NotificationErrorText(int code)
{
    switch (code) {
    case 0: return {};
    case 1: return L"Błąd serwera, na pewno nie zakolejkowane.";
    case 2: return L"Zbyt długa treść wiadomości.";
    case 3: return L"Niedozwolona kombinacja type/subtype.";
    case 4: return L"Brak/błędne dane dla danego type/subtype.";
    case 5: return L"Błędna struktura danych.";
    case 6: return L"Niedozwolony channel.";
    case 7: return L"Brak kontaktu użytkownika, powiadomienie zapisane i nie zostanie wysłane.";
    case 8: return L"Użytkownika ma wyłączone powiadomienia na tym kanale, powiadomienie zapisane i nie zostanie wysłane.";
    default: return kUnknownError;
    }
}
