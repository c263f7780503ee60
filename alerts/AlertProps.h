#pragma once
#include "platform/core/AlertCommon.h"

#include <string>

class Settings;

// The notification properties of an alert. A new alert takes the defaults of
// the alerts' general settings.
class AlertProps {
public:
    AlertProps();
    virtual ~AlertProps() = default;

    void Serialize(Settings& node) const;
    void Unserialize(const Settings& node);

    bool OnlyOnce = false;
    bool Synchronous = false;
    bool Sound = false;
    bool Mail = false;
    bool Window = false;
    std::wstring Name;
    // The side that fired last; edatNone before the first firing.
    unsigned LastGenerated = AlertCommon::edatNone;
};
