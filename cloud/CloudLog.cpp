/*
 * Formats the lines of the debug log and hands them to a replaceable writer. Write and SetWriter
 * share m_mutex, so lines go out one at a time and the writer is not swapped in the middle of one.
 * AttachFile installs a writer that appends to a file, while FailureText composes a text sized for
 * the limit of FormatLine.
 */
#include "cloud/CloudLog.h"

#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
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
    // A text of 150 characters becomes its first 140 plus six dots.
    if (shown.size() > kMaxTextLength)
        shown = shown.substr(0, kMaxTextLength) + L"......";
    wchar_t clock[32];
    std::swprintf(clock, std::size(clock), L"%2d-%2d-%2d ", hour, minute, second);
    return clock + shown + L"\n";
}

namespace {

// The text in at most `room` characters: its first `keepStart`, "...", and
// as much of its end as fits.
std::wstring CutMiddle(const std::wstring& text, std::size_t room, std::size_t keepStart)
{
    static constexpr wchar_t kMark[] = L"...";
    constexpr std::size_t kMarkLength = 3;
    if (text.size() <= room)
        return text;
    // Room 10 with keepStart 4 leaves 7: 4 characters from the start, the mark, 3 from the end. A
    // room below 3 still gives the whole mark.
    const std::size_t inner = room > kMarkLength ? room - kMarkLength : 0;
    keepStart = std::min(keepStart, inner);
    return text.substr(0, keepStart) + kMark + text.substr(text.size() - (inner - keepStart));
}

// "HTTP 12007 " of a status: the code before its reason.
std::size_t CodeLength(const std::wstring& status)
{
    // "HTTP 12007 " gives 11. With fewer than two spaces the result is 0, and a cut then keeps
    // only the end.
    const std::size_t first = status.find(L' ');
    const std::size_t second = first == std::wstring::npos ? first : status.find(L' ', first + 1);
    return second == std::wstring::npos ? 0 : second + 1;
}

} // namespace

std::wstring CloudLog::FailureText(const std::wstring& kindName, const std::wstring& url, const std::wstring& status)
{
    const std::wstring head = L"ExecuteRequest catch kind:" + kindName;
    const std::wstring label = L" status: ";
    const std::size_t fixed = head.size() + label.size();
    const std::size_t left = kMaxTextLength > fixed ? kMaxTextLength - fixed : 0;
    // The status goes first: its code and the reason at its end; the address
    // gets what is left, at least its mark.
    const std::wstring shownStatus = CutMiddle(status, left > 3 ? left - 3 : 0, CodeLength(status));
    // With a 5-character kind name `left` is 100. A 30-character status leaves 70 for the address:
    // 45 from its start, the mark, 22 from its end.
    const std::size_t urlRoom = left - std::min(left, shownStatus.size());
    const std::size_t urlInner = urlRoom > 3 ? urlRoom - 3 : 0;
    return head + CutMiddle(url, urlRoom, urlInner - urlInner / 3) + label + shownStatus;
}

void CloudLog::Write(const std::wstring& text)
{
    // The writer runs under this lock, so it must not call Write or SetWriter itself.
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
    // When the file cannot be opened, the writer set before stays in place.
    if (!*file)
        return;
    // std::function needs a copyable callable and a stream cannot be copied, hence the shared
    // pointer. The file closes with the last copy of the writer.
    SetWriter([file](const std::wstring& line) {
        *file << TextHelper::ToUtf8(line);
        file->flush();
    });
}
