/*
 * Fills a fired cloud alert from either of two sources: an XML element of the service, or a record
 * of the online feed. Both end in the same fields, with time in UTC seconds.
 */
#include "cloud/CloudAlertEventData.h"

#include "cloud/CloudAlertData.h"
#include "cloud/CloudXml.h"
#include "platform/core/AlertEventGenerate.h"
#include "platform/core/NDateTime.h"
#include "platform/net/XmlDom.h"
#include "platform/util/COleDateTime.h"

#include <ctime>

bool CloudAlertEventData::ParseXml(const XmlElement& element)
{
    int type = 0;
    // An element whose type cannot be read is accepted; a type that is read and is not 1 rejects
    // it before any field changes.
    if (CloudXml::ReadInt(element, L"type", type) && type != 1)
        return false;
    CloudXml::ReadInt(element, L"id_event", eventId);
    CloudXml::ReadInt(element, L"id_alert", alertId);
    int code = 0;
    if (CloudXml::ReadInt(element, L"side", code))
        side = CloudSide::FromServiceCode(code);
    CloudXml::ReadDouble(element, L"instrument_price", price);
    int seconds = 0;
    if (CloudXml::ReadInt(element, L"source_time", seconds))
        time = static_cast<std::int64_t>(seconds);
    return true;
}

CloudAlertEventData CloudAlertEventData::FromAlertEvent(const AlertEventGenerate& record)
{
    CloudAlertEventData event;
    event.eventId = record.eventId;
    event.alertId = record.alertId;
    // Any side other than 'B' counts as sell.
    event.side = record.side == 'B' ? 0 : 1;
    event.price = static_cast<double>(record.price);
    const NDateTime fired{COleDateTime(record.time)};
    if (fired.IsValid()) {
        // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. An
        // invalid time leaves event.time at 0.
        std::tm utc{};
        utc.tm_year = fired.GetYear() - 1900;
        utc.tm_mon = fired.GetMonth() - 1;
        utc.tm_mday = fired.GetDay();
        utc.tm_hour = fired.GetHour();
        utc.tm_min = fired.GetMinute();
        utc.tm_sec = fired.GetSecond();
        // The same instant as the local calendar time the feed's UTC time
        // converts to.
        event.time = static_cast<std::int64_t>(timegm(&utc));
    }
    return event;
}
