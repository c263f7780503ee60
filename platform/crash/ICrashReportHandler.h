#pragma once

// The crash handler as the threading library sees it: every worker thread
// installs it when it starts and removes it before it ends.
class ICrashReportHandler {
public:
    virtual void InstallToCurrentThread() = 0;
    virtual void UninstallFromCurrentThread() = 0;
    virtual ~ICrashReportHandler() = default;
};
