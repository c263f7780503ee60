#include "cloud/CloudLog.h"

#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <cstdio>
#include <ctime>
#include <fstream>

CloudLog& CloudLog::Instance()
{
    static CloudLog log;
    return log;
}

std::wstring CloudLog::FormatLine(int hour, int minute, int second, const std::wstring& text)
{
    std::wstring shown = text;
    if (shown.size() > kMaxTextLength)
        shown = shown.substr(0, kMaxTextLength) + L"......";
    wchar_t clock[32];
    std::swprintf(clock, std::size(clock), L"%2d-%2d-%2d ", hour, minute, second);
    return clock + shown + L"\n";
}

std::wstring CloudLog::FailureText(const std::wstring& kindName, const std::wstring& url, const std::wstring& status)
{
    static constexpr wchar_t kMark[] = L"...";
    const std::wstring head = L"ExecuteRequest catch kind:" + kindName;
    const std::wstring tail = L" status: " + status;
    std::wstring shown = url;
    const std::size_t fixed = head.size() + tail.size();
    if (fixed + shown.size() > kMaxTextLength) {
        const std::size_t room = kMaxTextLength > fixed + 3 ? kMaxTextLength - fixed - 3 : 0;
        shown = url.substr(0, room - room / 3) + kMark + url.substr(url.size() - room / 3);
    }
    return head + shown + tail;
}

void CloudLog::Write(const std::wstring& text)
{
    std::lock_guard lock(m_mutex);
    if (!m_writer)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    const bool converted = localtime_r(&now, &local) != nullptr;
    m_writer(FormatLine(converted ? local.tm_hour : -1, converted ? local.tm_min : -1,
                        converted ? local.tm_sec : -1, text));
}

void CloudLog::SetWriter(Writer writer)
{
    std::lock_guard lock(m_mutex);
    m_writer = std::move(writer);
}

void CloudLog::AttachFile(const std::wstring& path)
{
    auto file = std::make_shared<std::ofstream>(OPath::ToFsPath(path), std::ios::app | std::ios::binary);
    if (!*file)
        return;
    SetWriter([file](const std::wstring& line) {
        *file << TextHelper::ToUtf8(line);
        file->flush();
    });
}
