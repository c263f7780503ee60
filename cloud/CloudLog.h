#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// The debug log of the cloud worker: one line per executed request and one
// per failed exchange. Without a writer the lines go nowhere.
class CloudLog {
public:
    using Writer = std::function<void(const std::wstring& line)>;
    static constexpr wchar_t kFileName[] = L"CloudLog.txt";
    static constexpr std::size_t kMaxTextLength = 140;

    static CloudLog& Instance();

    // Any thread. Texts longer than 140 characters are cut and marked.
    void Write(const std::wstring& text);
    // Null detaches.
    void SetWriter(Writer writer);
    // Appends the lines to the file at `path` (UTF-8).
    void AttachFile(const std::wstring& path);
    // The line of a failed exchange, its address shortened in the middle so
    // that the status at its end survives the cut.
    static std::wstring FailureText(const std::wstring& kindName, const std::wstring& url, const std::wstring& status);
    // "%2d-%2d-%2d %s\n" of the local time and the (cut) text.
    static std::wstring FormatLine(int hour, int minute, int second, const std::wstring& text);

private:
    std::mutex m_mutex;
    Writer m_writer;
};
