#pragma once

// The notification choices a new cloud alert starts with. Fixed when the
// settings group is made; the program never changes them.
class CloudAlertsGeneralSettingsBase {
public:
    bool mail = false;
    bool sms = false;
    bool window = true;
    bool sound = false;
    bool push = false;
    bool once = true;
};
