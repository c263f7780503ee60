#pragma once
#include "platform/core/AlertCommon.h"

#include <string>

class Settings;

// The notification properties of an alert. A new alert takes the defaults of
// the alerts' general settings.
class AlertProps {
public:
    AlertProps();

    void Serialize(Settings& node) const;
    void Unserialize(const Settings& node);

    // The side that fired last; edatNone before the first firing. With the
    // switches first, as every evaluation reads them.
    unsigned LastGenerated = AlertCommon::edatNone;
    bool OnlyOnce = false;
    bool Synchronous = false;
    bool Sound = false;
    bool Mail = false;
    bool Window = false;
    std::wstring Name;
};
