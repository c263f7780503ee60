/*
 * Answers questions about a request kind from fixed switches and rewrites the time stamp in a
 * request's url. The functions keep no state, so a result depends on the arguments alone. A number
 * outside the enum still gets a defined answer from each of them.
 */
#include "cloud/CloudRequestKind.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace CloudRequestKinds {

std::string Verb(int kind)
{
    switch (kind) {
    case eGetUser:
    case eGetUserCloudData:
    case eGetAllAlerts:
    case eGetAlertEvents:
    case eGetChangeEmailError:
    case eGetChangeTelNumberError:
        return "GET";
    case eGetCloudToken:
    case eAddAlert:
        return "POST";
    case eEditAlert:
    case eChangeUserEmail:
    case eChangeUserTelNumber:
    case eSendTelNumberToken:
    case eChangeCloudAlertNotifications:
        return "PUT";
    case eDeleteAlerts:
        return "DELETE";
    // eRequestNotSet, eGetAlert and unknown numbers end here.
    default:
        return {};
    }
}

std::wstring Name(int kind)
{
    switch (kind) {
    case eRequestNotSet: return L"eRequestNotSet";
    case eGetUser: return L"eGetUser";
    case eGetCloudToken: return L"eGetCloudToken";
    case eGetUserCloudData: return L"eGetUserCloudData";
    case eGetAlert: return L"eGetAlert";
    case eGetAllAlerts: return L"eGetAllAlerts";
    case eGetAlertEvents: return L"eGetAlertEvents";
    case eAddAlert: return L"eAddAlert";
    case eEditAlert: return L"eEditAlert";
    case eDeleteAlerts: return L"eDeleteAlerts";
    case eChangeUserEmail: return L"eChangeUserEmail";
    case eChangeUserTelNumber: return L"eChangeUserTelNumber";
    case eGetChangeEmailError: return L"eGetChangeEmailError";
    case eGetChangeTelNumberError: return L"eGetChangeTelNumberError";
    case eSendTelNumberToken: return L"eSendTelNumberToken";
    case eChangeCloudAlertNotifications: return L"eChangeCloudAlertNotifications";
    default: return L"kind " + std::to_wstring(kind);
    }
}

std::wstring LogName(int kind)
{
    switch (kind) {
    case eGetUserCloudData:
    case eGetChangeEmailError:
    case eChangeCloudAlertNotifications:
        return {};
    case eChangeUserTelNumber:
        return L"Error kind request";
    default:
        // The range test keeps unknown numbers away from Name's fallback: 5 gives " eGetAllAlerts"
        // with a leading space, 99 gives the error text.
        return kind >= eRequestNotSet && kind <= eChangeCloudAlertNotifications ? L" " + Name(kind)
                                                                                  : L"Error kind request";
    }
}

std::wstring Subject(int kind)
{
    switch (kind) {
    case eGetCloudToken: return L"tokenu";
    case eGetAllAlerts: return L"listy alertów";
    case eGetAlertEvents: return L"zdarzeń alertów";
    default: return L"danych użytkownika";
    }
}

// Only the first parameter of each key is rewritten; a url with no query or neither key comes back
// unchanged. With now = 1700000000, "/a?temp=5&x=1" becomes "/a?temp=1700000000&x=1".
std::wstring WithSendTime(const std::wstring& url, std::time_t now)
{
    std::wstring stamped = url;
    const std::size_t query = stamped.find(L'?');
    if (query == std::wstring::npos)
        return stamped;
    const std::wstring time = std::to_wstring(static_cast<std::int32_t>(now));
    for (const wchar_t* key : {L"temp=", L"_ts="}) {
        // The search starts at the '?', which no key begins with, so a match has a character
        // before it and at - 1 stays in range. In "?mytemp=1&temp=2" the match inside "mytemp" is
        // passed over.
        std::size_t at = query;
        // A key starts the query or follows "&".
        while ((at = stamped.find(key, at)) != std::wstring::npos && stamped[at - 1] != L'?' && stamped[at - 1] != L'&')
            ++at;
        if (at == std::wstring::npos)
            continue;
        const std::size_t from = at + std::wcslen(key);
        // The last parameter has no '&' after it; npos is then cut to the end of the url.
        const std::size_t to = std::min(stamped.find(L'&', from), stamped.size());
        stamped.replace(from, to - from, time);
    }
    return stamped;
}

// Not the same as Verb giving GET: eGetCloudToken is a POST and still counts as repeatable.
bool IsRepeatable(int kind)
{
    switch (kind) {
    case eGetUser:
    case eGetCloudToken:
    case eGetUserCloudData:
    case eGetAllAlerts:
    case eGetAlertEvents:
    case eGetChangeEmailError:
    case eGetChangeTelNumberError:
        return true;
    default:
        return false;
    }
}

// Contact and notification changes are PUTs too, but yield false here.
bool ChangesDefinitions(int kind)
{
    return kind == eAddAlert || kind == eEditAlert || kind == eDeleteAlerts;
}

} // namespace CloudRequestKinds
