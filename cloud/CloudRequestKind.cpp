#include "cloud/CloudRequestKind.h"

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
    default:
        return {};
    }
}

std::wstring LogName(int kind)
{
    switch (kind) {
    case eRequestNotSet: return L" eRequestNotSet";
    case eGetUser: return L" eGetUser";
    case eGetCloudToken: return L" eGetCloudToken";
    case eGetAlert: return L" eGetAlert";
    case eGetAllAlerts: return L" eGetAllAlerts";
    case eGetAlertEvents: return L" eGetAlertEvents";
    case eAddAlert: return L" eAddAlert";
    case eEditAlert: return L" eEditAlert";
    case eDeleteAlerts: return L" eDeleteAlerts";
    case eChangeUserEmail: return L" eChangeUserEmail";
    case eGetChangeTelNumberError: return L" eGetChangeTelNumberError";
    case eSendTelNumberToken: return L" eSendTelNumberToken";
    case eGetUserCloudData:
    case eGetChangeEmailError:
    case eChangeCloudAlertNotifications:
        return {};
    default:
        return L"Error kind request";
    }
}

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

bool ChangesDefinitions(int kind)
{
    return kind == eAddAlert || kind == eEditAlert || kind == eDeleteAlerts;
}

} // namespace CloudRequestKinds
