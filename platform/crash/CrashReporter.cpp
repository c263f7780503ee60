/*
 * Writes a text report when the process receives a fatal signal, then lets the same signal end it.
 * Install does the work that a signal handler may not do: it opens the report folder, formats the
 * header and loads the unwinder, and leaves the results in g_state. The handler reads that state
 * without a lock and formats into fixed buffers on its stack. The mutex serialises installing,
 * uninstalling and the error text, while alternate signal stacks belong to single threads. The
 * remaining functions recognise report files by name and delete the oldest ones.
 */
#include "platform/crash/CrashReporter.h"

#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct FatalSignal {
    int number;
    const char* name;
};

// The position in this table is also the index into HandlerState::previous, so both are walked in
// the same order.
const FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},   {SIGABRT, "SIGABRT"}, {SIGSYS, "SIGSYS"},
};
constexpr std::size_t kSignalCount = std::size(kFatalSignals);
constexpr std::size_t kMaxHeaderBytes = 4096;
constexpr int kMaxFrames = 64;
constexpr std::size_t kAltStackBytes = 64 * 1024;

// Everything the signal handler reads is prepared by Install and not
// changed while the handlers are set.
struct HandlerState {
    // An open directory descriptor, so the handler can create the file with openat and needs no
    // path conversion; -1 means no folder is open.
    int folderFd = -1;
    char header[kMaxHeaderBytes] = {};
    std::size_t headerLength = 0;
    struct sigaction previous[kSignalCount] = {};
};
HandlerState g_state;
// Set by the first fatal signal and not cleared again, because the process ends after the report.
std::atomic<bool> g_reporting{false};

std::mutex g_mutex;   // guards install, uninstall and the error text
bool g_installed = false;
std::wstring g_lastError;

// The kernel keeps one alternate stack per thread, so the memory is owned per thread too.
thread_local std::unique_ptr<char[]> t_altStack;

// ---- Async-signal-safe helpers: no allocation, no locks, no stdio. ----

class ReportBuffer {
public:
    void Append(const char* text, std::size_t length)
    {
        // Text beyond the 512 bytes is cut off silently; a handler has no way to grow the buffer.
        const std::size_t n = std::min(length, sizeof m_bytes - m_length);
        std::memcpy(m_bytes + m_length, text, n);
        m_length += n;
    }
    void Append(const char* text) { Append(text, std::strlen(text)); }
    void AppendNumber(unsigned long long value, unsigned base = 10, int minDigits = 1)
    {
        char digits[32];
        int count = 0;
        // Digits come out lowest first and are appended in reverse. For 7 with minDigits 2 the
        // array holds '7', '0' and the output is "07". The do loop makes zero print as "0".
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 && count < 32);
        while (count < minDigits && count < 32)
            digits[count++] = '0';
        while (count > 0)
            Append(&digits[--count], 1);
    }
    void AppendSigned(long long value)
    {
        if (value < 0)
            Append("-");
        // Negating as unsigned also works for the smallest long long, whose positive value does
        // not fit the signed type.
        AppendNumber(value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
    }
    const char* Data() const { return m_bytes; }
    std::size_t Length() const { return m_length; }
    void Terminate()
    {
        // In a full buffer the last character gives way to the terminator.
        if (m_length == sizeof m_bytes)
            --m_length;
        m_bytes[m_length] = '\0';
    }

private:
    char m_bytes[512];
    std::size_t m_length = 0;
};

void WriteAll(int fd, const char* bytes, std::size_t length)
{
    while (length > 0) {
        // write may take only part of the bytes or be interrupted by a signal, so the loop goes on
        // from where it stopped. Other errors end it quietly, as nothing can be reported from
        // here.
        const ssize_t n = ::write(fd, bytes, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
}

struct CivilTime {
    long long year;
    unsigned month, day, hour, minute, second;
};

// Days since 1970-01-01 to a Gregorian date (H. Hinnant's algorithm).
CivilTime ToCivilTime(long long seconds)
{
    // Rounds towards minus infinity, where plain division would round towards zero. For -1 this
    // gives day -1 and second 86399, that is 23:59:59 on the day before the epoch.
    const long long days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const long long secondOfDay = seconds - days * 86400;
    // Moves day zero to 1 March of year 0, so a leap day falls at the end of a counted year. For
    // days = 0, z is 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which gives 1 January.
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const unsigned day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
    const unsigned month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the counted year that began the March before, hence the extra
    // one: 369 + 4 * 400 + 1 = 1970.
    return CivilTime{yoe + era * 400 + (month <= 2), month, day, static_cast<unsigned>(secondOfDay / 3600),
                     static_cast<unsigned>(secondOfDay / 60 % 60), static_cast<unsigned>(secondOfDay % 60)};
}

const char* SignalName(int number)
{
    for (const FatalSignal& signal : kFatalSignals) {
        if (signal.number == number)
            return signal.name;
    }
    return "?";
}

// For these signals si_addr is filled in for a real fault. For others, such as SIGABRT, the same
// storage can hold unrelated data.
bool HasFaultAddress(int number)
{
    return number == SIGSEGV || number == SIGBUS || number == SIGFPE || number == SIGILL;
}

int OpenReportFile(const CivilTime& time)
{
    if (g_state.folderFd < 0)
        return -1;
    ReportBuffer name;
    name.Append("crash_");
    name.AppendNumber(static_cast<unsigned long long>(time.year), 10, 4);
    name.AppendNumber(time.month, 10, 2);
    name.AppendNumber(time.day, 10, 2);
    name.Append("_");
    name.AppendNumber(time.hour, 10, 2);
    name.AppendNumber(time.minute, 10, 2);
    name.AppendNumber(time.second, 10, 2);
    name.Append("_");
    name.AppendNumber(static_cast<unsigned long long>(::getpid()));
    name.Append(".txt");
    name.Terminate();
    // O_EXCL refuses an existing name and O_NOFOLLOW a symbolic link, so a report never overwrites
    // another file. Mode 0600 leaves it readable by its owner only. The caller handles a failure
    // by writing elsewhere.
    return ::openat(g_state.folderFd, name.Data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

void WriteReport(int number, const siginfo_t* info)
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const CivilTime time = ToCivilTime(now.tv_sec);
    const int opened = OpenReportFile(time);
    // Without a report file the same text goes to standard error.
    const int fd = opened >= 0 ? opened : STDERR_FILENO;

    ReportBuffer text;
    text.Append("Time: ");
    text.AppendNumber(static_cast<unsigned long long>(time.year), 10, 4);
    text.Append("-");
    text.AppendNumber(time.month, 10, 2);
    text.Append("-");
    text.AppendNumber(time.day, 10, 2);
    text.Append(" ");
    text.AppendNumber(time.hour, 10, 2);
    text.Append(":");
    text.AppendNumber(time.minute, 10, 2);
    text.Append(":");
    text.AppendNumber(time.second, 10, 2);
    text.Append(" UTC\nProcess: ");
    text.AppendNumber(static_cast<unsigned long long>(::getpid()));
    text.Append("\nSignal: ");
    text.AppendNumber(static_cast<unsigned long long>(number));
    text.Append(" ");
    text.Append(SignalName(number));
    if (info) {
        text.Append("\nCode: ");
        text.AppendSigned(info->si_code);
        if (HasFaultAddress(number)) {
            text.Append("\nAddress: 0x");
            text.AppendNumber(reinterpret_cast<unsigned long long>(info->si_addr), 16);
        }
    }
    text.Append("\nBacktrace:\n");

    // The header and signal details are written before the stack is walked, so they are already
    // out if the backtrace itself fails.
    WriteAll(fd, g_state.header, g_state.headerLength);
    WriteAll(fd, text.Data(), text.Length());
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    // Only a descriptor opened here is closed; standard error stays open.
    if (opened >= 0) {
        ::fsync(opened);
        ::close(opened);
    }
}

void OnFatalSignal(int number, siginfo_t* info, void* /*context*/)
{
    const int savedErrno = errno;
    // One report per process: a second thread that faults meanwhile waits for
    // the first one to end the process.
    if (g_reporting.exchange(true)) {
        for (;;)
            ::pause();
    }
    WriteReport(number, info);

    // End the process with the same signal, as it would have without us.
    struct sigaction defaultAction {};
    // The default action replaces this handler first; otherwise the raise below would enter it
    // again and wait forever in the pause loop.
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(number, &defaultAction, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    // The signal is blocked while its own handler runs. Without unblocking it, raise would only
    // leave it pending.
    sigaddset(&unblock, number);
    ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    errno = savedErrno;
    ::raise(number);
}

// ---- Install time. ----

void SetError(const std::wstring& text)
{
    g_lastError = text;
}

std::string HeaderLine(const char* key, const std::wstring& value)
{
    // A line break in a value must not start a line of its own.
    std::string text = TextHelper::ToUtf8(value);
    // Compares as unsigned, because bytes of multi-byte UTF-8 characters are negative where char
    // is signed and would be replaced too. For example, "a\nb" becomes "a b".
    std::replace_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return std::string(key) + ": " + text + "\n";
}

void PrepareHeader(const CrashReporter::Setup& setup)
{
    const std::string header = "Valmoro crash report\n" + HeaderLine("Application", setup.applicationName) +
                               HeaderLine("Version", setup.applicationVersion) + HeaderLine("Subject", setup.subject);
    // A header over 4096 bytes is cut. It carries no terminator, so the handler relies on
    // headerLength.
    g_state.headerLength = std::min(header.size(), kMaxHeaderBytes);
    std::memcpy(g_state.header, header.data(), g_state.headerLength);
}

bool OpenFolder(const std::wstring& folder)
{
    std::error_code ec;
    const fs::path path = OPath::ToFsPath(folder);
    // The error code is not examined, since the open below fails anyway if the folder is not
    // there.
    fs::create_directories(path, ec);
    g_state.folderFd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_state.folderFd >= 0)
        return true;
    SetError(L"nie można otworzyć folderu raportów " + folder + L": " + TextHelper::FromUtf8(std::strerror(errno)));
    return false;
}

void RestoreHandlers(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        ::sigaction(kFatalSignals[i].number, &g_state.previous[i], nullptr);
}

bool SetHandlers()
{
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    // SA_ONSTACK runs the handler on the thread's alternate stack if it has one, which is what
    // makes a report possible after a stack overflow.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (::sigaction(kFatalSignals[i].number, &action, &g_state.previous[i]) != 0) {
            SetError(L"nie można ustawić obsługi sygnału " + TextHelper::FromUtf8(kFatalSignals[i].name));
            // Undoes just the handlers already set: a failure at index 2 restores entries 0 and 1.
            RestoreHandlers(i);
            return false;
        }
    }
    return true;
}

void CloseFolder()
{
    if (g_state.folderFd >= 0)
        ::close(g_state.folderFd);
    g_state.folderFd = -1;
}

// The caller holds g_mutex. Handlers are restored before the folder is closed, so that a signal in
// between does not meet a closed descriptor.
void UninstallLocked()
{
    if (!g_installed)
        return;
    RestoreHandlers(kSignalCount);
    CloseFolder();
    g_installed = false;
}

}  // namespace

int CrashReporter::GetVersion()
{
    return kVersion;
}

bool CrashReporter::Install(const Setup& setup)
{
    std::lock_guard lock(g_mutex);
    // A repeated Install starts from the original handlers; otherwise our own would be saved as
    // the previous ones and Uninstall could not get rid of them.
    UninstallLocked();
    g_lastError.clear();
    if (!OpenFolder(setup.reportFolder))
        return false;
    // The header has to be complete before SetHandlers, because a signal may arrive as soon as the
    // first handler is set.
    PrepareHeader(setup);
    // The first backtrace loads the unwinder, which must not happen inside
    // the handler.
    void* frame[1];
    ::backtrace(frame, 1);
    if (!SetHandlers()) {
        CloseFolder();
        return false;
    }
    InstallToCurrentThread();
    g_installed = true;
    return true;
}

void CrashReporter::Uninstall()
{
    // The mutex is not recursive, so code under this lock uses UninstallLocked and g_installed,
    // not the public functions that lock again.
    std::lock_guard lock(g_mutex);
    // Withdraws the alternate stack of the calling thread only; other threads call
    // UninstallFromCurrentThread themselves.
    if (g_installed)
        UninstallFromCurrentThread();
    UninstallLocked();
}

bool CrashReporter::IsInstalled()
{
    std::lock_guard lock(g_mutex);
    return g_installed;
}

std::wstring CrashReporter::GetLastErrorText()
{
    std::lock_guard lock(g_mutex);
    return g_lastError;
}

void CrashReporter::InstallToCurrentThread()
{
    if (t_altStack)
        return;
    auto stack = std::make_unique<char[]>(kAltStackBytes);
    stack_t altStack {};
    altStack.ss_sp = stack.get();
    altStack.ss_size = kAltStackBytes;
    // Ownership moves to the thread only once the kernel has accepted the stack; on failure the
    // memory is freed on return.
    if (::sigaltstack(&altStack, nullptr) == 0)
        t_altStack = std::move(stack);
}

void CrashReporter::UninstallFromCurrentThread()
{
    if (!t_altStack)
        return;
    stack_t disable {};
    disable.ss_flags = SS_DISABLE;
    // The memory is released only after the kernel has stopped using it, so a failed call, for
    // instance while running on that stack, keeps it.
    if (::sigaltstack(&disable, nullptr) == 0)
        t_altStack.reset();
}

bool CrashReporter::IsReportFileName(const std::wstring& fileName)
{
    // crash_YYYYMMDD_HHMMSS_<pid>.txt
    const std::wstring_view prefix = L"crash_", suffix = L".txt";
    if (!fileName.starts_with(prefix) || !fileName.ends_with(suffix))
        return false;
    // The lengths cannot underflow: the suffix starts with a dot, which the prefix lacks, so the
    // two cannot overlap.
    const std::wstring middle = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // 17 is 8 date digits, 6 time digits, two underscores and at least one pid digit. Only digits
    // are checked, not whether they form a real date.
    if (middle.size() < 17 || middle[8] != L'_' || middle[15] != L'_')
        return false;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        if (i != 8 && i != 15 && !(middle[i] >= L'0' && middle[i] <= L'9'))
            return false;
    }
    return true;
}

void CrashReporter::LimitReports(const std::wstring& reportFolder, std::size_t maxReports)
{
    std::error_code ec;
    std::vector<fs::path> reports;
    // If the folder cannot be read, the error code form yields an empty range and nothing is
    // deleted.
    for (const fs::directory_entry& entry : fs::directory_iterator(OPath::ToFsPath(reportFolder), ec)) {
        if (entry.is_regular_file(ec) && IsReportFileName(OPath::FromFsPath(entry.path().filename())))
            reports.push_back(entry.path());
    }
    if (reports.size() <= maxReports)
        return;
    // The names begin with the UTC date and time, so name order is age order.
    std::sort(reports.begin(), reports.end());
    // The early return above keeps this subtraction from wrapping. With 12 reports and a limit of
    // 10, entries 0 and 1 go; a file that cannot be removed is passed over.
    for (std::size_t i = 0; i < reports.size() - maxReports; ++i)
        fs::remove(reports[i], ec);
}
