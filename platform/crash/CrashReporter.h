#pragma once
#include <cstddef>
#include <string>

// Writes a report (application, version, subject, time, signal, backtrace)
// into the report folder when the process receives a fatal signal (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS), then lets the signal end the
// process as it would have. Everything that is not safe inside a signal
// handler (the folder, the texts, loading the unwinder) is done by Install;
// the handler itself only formats numbers and writes with write(2).
class CrashReporter {
public:
    // Bumped when the interface changes; the program compares its own
    // number with the library's.
    static constexpr int kVersion = 1;
    static int GetVersion();

    struct Setup {
        std::wstring reportFolder;   // made when missing
        std::wstring applicationName;
        std::wstring applicationVersion;
        std::wstring subject;
    };

    // Installs the handlers for the whole process and an alternate signal
    // stack for the calling thread (so a stack overflow is reported too). A
    // second Install replaces the first. False, with GetLastErrorText, when
    // the folder cannot be made or opened or a handler cannot be set.
    static bool Install(const Setup& setup);
    // Restores the handlers that were there before Install; nothing without
    // an install.
    static void Uninstall();
    static bool IsInstalled();
    static std::wstring GetLastErrorText();

    // The alternate signal stack of the calling thread (worker threads).
    static void InstallToCurrentThread();
    static void UninstallFromCurrentThread();

    // Removes the oldest reports of the folder beyond `maxReports`.
    static void LimitReports(const std::wstring& reportFolder, std::size_t maxReports);
    // Report files are named "crash_<UTC date>_<UTC time>_<pid>.txt".
    static bool IsReportFileName(const std::wstring& fileName);
};
