/*
 * Runs an open or save dialog whose window is drawn by one installed function, the shower, which
 * all dialogs share. DoModal packs the settings into a Request, hands it to the shower and turns
 * the Answer into a path and a 1-based filter index. For a save it adds an extension, then checks
 * the folder and the overwrite question, asking again until an answer passes or the user cancels.
 * The shower has to be installed before DoModal, and the name getters work on the path that the
 * last accepted answer left.
 */
#include "platform/ui/FileDialog.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"
#include "platform/util/OPath.h"

#include <filesystem>
#include <system_error>

namespace {

// A local static is built on first use, so SetShower also works while other globals are still
// being constructed.
FileDialog::Shower& TheShower()
{
    static FileDialog::Shower shower;
    return shower;
}

// Keeps empty parts: n separators give n + 1 parts, so "A|a||" gives "A", "a", "" and "".
// ParseFilter needs the empty ones to find its end.
std::vector<std::wstring> SplitBy(const std::wstring& text, wchar_t separator)
{
    std::vector<std::wstring> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::wstring::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The extension a pattern names ("*.v4s" -> "v4s"); empty for "*.*", "*".
std::wstring ExtensionOf(const std::wstring& pattern)
{
    // The last dot counts, so "*.tar.gz" names "gz".
    const std::size_t dot = pattern.rfind(L'.');
    if (dot == std::wstring::npos)
        return {};
    const std::wstring extension = pattern.substr(dot + 1);
    return extension.find_first_of(L"*?") == std::wstring::npos ? extension : std::wstring{};
}

// The extension a chosen name gets, without the dot: the filter's, else
// the default one.
std::wstring ExtensionFor(const FileDialog::Filter* filter, const std::wstring& defaultExt)
{
    // Only the filter's first pattern is looked at: "*.v4s;*.txt" gives "v4s". A first pattern of
    // "*.*" gives nothing, and the default extension steps in.
    std::wstring extension = filter && !filter->patterns.empty() ? ExtensionOf(filter->patterns.front()) : L"";
    if (extension.empty())
        extension = defaultExt;
    // The default may be passed as ".v4s" or "v4s"; callers add the dot themselves, so one kept
    // here would be doubled.
    if (!extension.empty() && extension.front() == L'.')
        extension.erase(0, 1);
    return extension;
}

} // namespace

FileDialog::FileDialog(bool open, std::wstring defaultExt, std::wstring fileName, unsigned flags, std::wstring filter,
                       Wnd* parent)
    : m_open(open), m_defaultExt(std::move(defaultExt)), m_fileName(std::move(fileName)), m_flags(flags),
      m_filters(ParseFilter(filter)), m_parent(parent)
{
}

std::vector<FileDialog::Filter> FileDialog::ParseFilter(const std::wstring& filter)
{
    std::vector<Filter> filters;
    // "A|a;b|B|c||" splits into "A", "a;b", "B", "c", "", "". The loop reads pairs at 0 and 2 and
    // stops at the empty field 4.
    const std::vector<std::wstring> fields = SplitBy(filter, L'|');
    // Pairs of description and patterns up to the first empty description.
    for (std::size_t i = 0; i < fields.size() && !fields[i].empty(); i += 2) {
        Filter entry{fields[i], {}};
        // A last description with no field after it still becomes a filter, with an empty pattern
        // list.
        if (i + 1 < fields.size()) {
            for (std::wstring& pattern : SplitBy(fields[i + 1], L';')) {
                if (!pattern.empty())
                    entry.patterns.push_back(std::move(pattern));
            }
        }
        filters.push_back(std::move(entry));
    }
    return filters;
}

std::wstring FileDialog::WithExtension(const std::wstring& path, const Filter* filter, const std::wstring& defaultExt)
{
    // Whatever follows a dot inside the name counts as an extension, so "report.2024" stays as
    // typed and gets no ".v4s".
    if (OPath::ToFsPath(path).has_extension())
        return path;
    const std::wstring extension = ExtensionFor(filter, defaultExt);
    return extension.empty() ? path : path + L"." + extension;
}

std::wstring FileDialog::FileOfItsFolder(const std::wstring& folder, const Filter* filter,
                                         const std::wstring& defaultExt)
{
    const std::wstring extension = ExtensionFor(filter, defaultExt);
    std::error_code error;
    // The error_code overloads report failure as false instead of throwing, so an unreadable path
    // counts as no folder.
    if (extension.empty() || !std::filesystem::is_directory(OPath::ToFsPath(folder), error))
        return {};
    // Also for a folder whose name has a dot: the file is always the whole
    // name with the extension added.
    std::wstring file = folder;
    // Trailing slashes go first, so "/data/desk/" leads to "/data/desk.v4s" and not to a file
    // inside the folder. The size test keeps a lone "/" from becoming empty.
    while (file.size() > 1 && file.back() == L'/')
        file.pop_back();
    file += L"." + extension;
    return std::filesystem::is_regular_file(OPath::ToFsPath(file), error) ? file : std::wstring{};
}

int FileDialog::DoModal()
{
    const Shower& shower = TheShower();
    if (!shower)
        return static_cast<int>(IDCANCEL);
    Request request;
    request.open = m_open;
    request.title = m_title.empty() ? (m_open ? L"Otwórz" : L"Zapisz jako") : m_title;
    request.folder = m_folder;
    request.fileName = m_fileName;
    request.filters = m_filters;
    // The member counts from 1 and the request from 0; the answer's index is turned back below.
    request.filterIndex = m_filterIndex - 1;
    request.fileMustExist = (m_flags & OFN_FILEMUSTEXIST) != 0;
    request.defaultExt = m_defaultExt;
    request.parent = m_parent;
    for (;;) {
        const Answer answer = shower(request);
        if (!answer.accepted || answer.path.empty())
            return static_cast<int>(IDCANCEL);
        // An index outside the parsed filters, as with an empty filter string, leaves the filter
        // null, and the default extension alone decides.
        const bool known = answer.filterIndex >= 0 && answer.filterIndex < static_cast<int>(m_filters.size());
        const Filter* filter = known ? &m_filters[static_cast<std::size_t>(answer.filterIndex)] : nullptr;
        // Set before the checks, because FolderExistsOrSaid, ConfirmOverwrite and GetFileName all
        // read m_path. The extension is added first so that the overwrite question is about the
        // file that will be written.
        m_path = m_open ? answer.path : WithExtension(answer.path, filter, m_defaultExt);
        m_filterIndex = answer.filterIndex + 1;
        const bool folderExists = m_open || FolderExistsOrSaid();
        // The order matters: the overwrite question comes only once the folder is known to exist,
        // so one answer brings up at most one message.
        if (m_open || (folderExists && (!(m_flags & OFN_OVERWRITEPROMPT) || ConfirmOverwrite())))
            return static_cast<int>(IDOK);
        // Asked again, where the user was (a folder that does not exist
        // leaves the dialog where it was).
        request.fileName = GetFileName();
        if (folderExists)
            request.folder = OPath::FromFsPath(OPath::ToFsPath(m_path).parent_path());
        request.filterIndex = answer.filterIndex;
    }
}

bool FileDialog::FolderExistsOrSaid() const
{
    // A save never makes folders: a typed name that points into folders
    // that do not exist is refused, as a file manager's save dialog does.
    const std::filesystem::path folder = OPath::ToFsPath(m_path).parent_path();
    // With the error code a failed lookup is answered like a missing folder, with the message and
    // a return to the dialog.
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return true;
    const std::wstring text = L"Folder " + OPath::FromFsPath(folder) +
                              L" nie istnieje.\nWybierz istniejący folder albo utwórz go najpierw.";
    MessageBox(m_parent, text, m_title.empty() ? L"Zapisz jako" : m_title, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool FileDialog::ConfirmOverwrite() const
{
    std::error_code error;
    if (!std::filesystem::exists(OPath::ToFsPath(m_path), error))
        return true;
    const std::wstring text = L"Plik " + GetFileName() + L" już istnieje.\nCzy chcesz go zastąpić?";
    const std::wstring caption = m_title.empty() ? L"Zapisz jako" : m_title;
    // No is the default button, so pressing Enter out of habit keeps the existing file.
    return MessageBox(m_parent, text, caption, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == static_cast<int>(IDYES);
}

// For "/a/b.tar.gz" the name is "b.tar.gz", the extension "gz" and the title "b.tar".
std::wstring FileDialog::GetFileName() const
{
    return OPath::FromFsPath(OPath::ToFsPath(m_path).filename());
}

std::wstring FileDialog::GetFileExt() const
{
    const std::wstring extension = OPath::FromFsPath(OPath::ToFsPath(m_path).extension());
    // The library's extension starts with the dot, which is cut here. An empty one is returned as
    // it is, since substr(1) on an empty string throws.
    return extension.empty() ? extension : extension.substr(1);
}

std::wstring FileDialog::GetFileTitle() const
{
    return OPath::FromFsPath(OPath::ToFsPath(m_path).stem());
}

// Replaces the shower for the whole program, not for one dialog.
void FileDialog::SetShower(Shower shower)
{
    TheShower() = std::move(shower);
}
