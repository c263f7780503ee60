#pragma once
#include <string>

// Qt's warnings while it lives, for tests outside this folder that must not
// include Qt: the backend's widgets must cause none. One at a time.
class QtWarningLog {
public:
    QtWarningLog();
    ~QtWarningLog();
    QtWarningLog(const QtWarningLog&) = delete;
    QtWarningLog& operator=(const QtWarningLog&) = delete;

    // Every warning, critical and fatal message, a line each; empty when
    // there was none. `besides` is a warning of the test platform itself that
    // the test expects.
    static std::string All(const std::string& besides = {});
};
