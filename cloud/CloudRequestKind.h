#pragma once
#include <ctime>
#include <string>

// The requests the program makes of the cloud alert service; the number is
// what travels with each request and its answer.
enum CloudRequestKind : int {
    eRequestNotSet = 0,
    eGetUser = 1,
    eGetCloudToken = 2,
    eGetUserCloudData = 3,
    eGetAlert = 4,
    eGetAllAlerts = 5,
    eGetAlertEvents = 6,
    eAddAlert = 7,
    eEditAlert = 8,
    eDeleteAlerts = 9,
    eChangeUserEmail = 10,
    eChangeUserTelNumber = 11,
    eGetChangeEmailError = 12,
    eGetChangeTelNumberError = 13,
    eSendTelNumberToken = 14,
    eChangeCloudAlertNotifications = 15,
};

namespace CloudRequestKinds {

// The HTTP verb of the kind; empty for kinds never sent.
std::string Verb(int kind);
// The kind's name ("eGetAllAlerts"), for the application log.
std::wstring Name(int kind);
// The kind's text in the cloud log.
std::wstring LogName(int kind);
// What a read asks for, as the user is told of it ("listy alertów").
std::wstring Subject(int kind);
// The url with its time stamp ("temp=" or "_ts=") set to `now`, in seconds
// since 1970: a request carries the time it is sent, not queued.
std::wstring WithSendTime(const std::wstring& url, std::time_t now);
// Reads of the service that may be repeated without using up anything.
bool IsRepeatable(int kind);
// Kinds whose requests change something kept by the service.
bool ChangesDefinitions(int kind);

} // namespace CloudRequestKinds
