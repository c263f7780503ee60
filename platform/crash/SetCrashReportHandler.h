#pragma once

class ICrashReportHandler;

// The process-wide crash handler that new threads install; null while none
// is installed. The handler is not owned.
void SetCrashReportHandler(ICrashReportHandler* handler);
ICrashReportHandler* GetCrashReportHandler();
