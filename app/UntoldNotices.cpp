/*
 * Keeps texts as unnamed nodes of one settings file: Keep loads the file, appends and saves it
 * whole, while Take reads the texts and deletes it.
 */
#include "app/UntoldNotices.h"

#include "platform/core/Settings.h"
#include "platform/core/SettingsIterator.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

namespace {

constexpr const wchar_t* kRoot = L"UntoldNotices";

} // namespace

bool UntoldNotices::Keep(const std::wstring& userFolder, const std::wstring& text)
{
    const std::wstring path = OPath::Combine(userFolder, kFileName);
    Settings notices;
    // A file that does not load is given up for empty settings, so the new text can still be
    // saved.
    if (OFiles::FileExists(path) && !notices.LoadFromFile(path, kRoot))
        notices = Settings();
    notices.AddUnnamed()[L"Text"] = text;
    return notices.SaveToFile(path, kRoot);
}

std::vector<std::wstring> UntoldNotices::Take(const std::wstring& userFolder)
{
    const std::wstring path = OPath::Combine(userFolder, kFileName);
    std::vector<std::wstring> texts;
    Settings notices;
    if (!OFiles::FileExists(path) || !notices.LoadFromFile(path, kRoot))
        return texts;
    SettingsIterator it = notices.IteratorUnnamed();
    while (it.Iterate())
        texts.emplace_back(it.Current()[L"Text"]);
    // Deleted only after the texts are copied out, so that the next start does not tell them
    // again.
    OFiles::DeleteFile(path);
    return texts;
}
