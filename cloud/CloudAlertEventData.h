#pragma once
#include <cstdint>

struct AlertEventGenerate;
class XmlElement;

// One fired cloud alert.
class CloudAlertEventData {
public:
    // False when the element is not a fired alert ("type" other than 1).
    bool ParseXml(const XmlElement& element);
    // From the online feed's record; its UTC time becomes seconds since 1970.
    static CloudAlertEventData FromAlertEvent(const AlertEventGenerate& record);

    std::int32_t eventId = 0;
    std::int32_t alertId = 0;
    // Seconds since 1 January 1970 (UTC).
    std::int64_t time = 0;
    // 0 buy, 1 sell, 2 both, -1 none.
    std::int32_t side = -1;
    double price = 0.0;
};
