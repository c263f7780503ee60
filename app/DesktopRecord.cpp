/*
 * Turns a desktop's record into text and back, and answers questions about the paths it names. The
 * text is a header, one tab-separated line per path and a closing line; Read and FromText accept
 * it whole or not at all. Every path passes IsInsidePath on the way in, because DesktopSave
 * deletes and moves files by these paths. Write replaces the file in one step, which is what lets
 * the same record serve as a save's journal.
 */
#include "app/DesktopRecord.h"

#include "platform/util/FileDigest.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "Valmoro desktop record 1\n";
// A text cut short lacks this line and is refused.
constexpr std::string_view kEnd = "end\n";
// A record names a few hundred paths; anything far larger is no record.
constexpr std::size_t kMaxBytes = 16u << 20;

void AddLine(std::string& text, std::string_view kind, const std::wstring& path, const std::string& digest = {})
{
    text += kind;
    if (!digest.empty())
        text += '\t' + digest;
    text += '\t' + TextHelper::ToUtf8(path) + '\n';
}

// HoldsRecorded compares digests as text, so a single spelling is accepted: 64 lower-case hex
// digits.
bool IsDigest(std::string_view text)
{
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The fields of one line, split at tabs.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    // Two tabs give three fields. An empty line still gives one empty field, so fields[0] exists
    // for ReadLine.
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
        fields.push_back(line.substr(0, tab));
    fields.push_back(line);
    return fields;
}

// Reads a path field into `path`; false when it is no path inside the folder.
bool ReadPath(std::string_view field, std::wstring& path)
{
    return TextHelper::TryFromUtf8(field, path) && DesktopRecord::IsInsidePath(path);
}

bool ReadLine(std::string_view line, DesktopRecord& record)
{
    const std::vector<std::string_view> fields = Fields(line);
    const std::string_view kind = fields[0];
    std::wstring path;
    if ((kind == "file" || kind == "old-file") && fields.size() == 3) {
        if (!IsDigest(fields[1]) || !ReadPath(fields[2], path))
            return false;
        (kind == "file" ? record.files : record.oldFiles)[path] = std::string(fields[1]);
        return true;
    }
    if (fields.size() != 2 || !ReadPath(fields[1], path))
        return false;
    if (kind == "folder" || kind == "old-folder")
        (kind == "folder" ? record.folders : record.oldFolders).insert(path);
    else if (kind == "staging" && path.find(L'/') == std::wstring::npos)
        record.staging = path;
    else if (kind == "commit" && path.find(L'/') == std::wstring::npos) {
        // The commit line both sets the flag and names the staged desktop file; like the staging
        // folder it must be a single name, without a slash.
        record.committed = true;
        record.stagedDesktop = path;
    } else
        return false;
    return true;
}

} // namespace

std::optional<DesktopRecord> DesktopRecord::Read(const std::wstring& folder)
{
    const fs::path file = OPath::ToFsPath(folder) / OPath::ToFsPath(kFileName);
    std::error_code ec;
    std::string text;
    if (!fs::is_regular_file(fs::symlink_status(file, ec)) || !OFiles::ReadFile(OPath::FromFsPath(file), text, kMaxBytes))
        return std::nullopt;
    return FromText(text);
}

bool DesktopRecord::Write(const std::wstring& folder) const
{
    return OFiles::WriteFileAtomic(OPath::Combine(folder, kFileName), ToText());
}

std::string DesktopRecord::ToText() const
{
    std::string text(kHeader);
    for (const auto& [path, digest] : files)
        AddLine(text, "file", path, digest);
    for (const std::wstring& path : folders)
        AddLine(text, "folder", path);
    if (!staging.empty())
        AddLine(text, "staging", staging);
    // The old desktop's lists matter only to a journal, so an uncommitted record leaves them out.
    if (committed) {
        AddLine(text, "commit", stagedDesktop);
        for (const auto& [path, digest] : oldFiles)
            AddLine(text, "old-file", path, digest);
        for (const std::wstring& path : oldFolders)
            AddLine(text, "old-folder", path);
    }
    return text += kEnd;
}

std::optional<DesktopRecord> DesktopRecord::FromText(std::string_view text)
{
    if (!text.starts_with(kHeader) || !text.ends_with(kEnd))
        return std::nullopt;
    // The lengths can be subtracted without wrapping: no tail of the header begins the closing
    // line, so the two matches cannot overlap.
    text = text.substr(kHeader.size(), text.size() - kHeader.size() - kEnd.size());
    DesktopRecord record;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // One bad line drops the whole record; read in part, it would make some of the desktop's
        // own files look foreign.
        if (end == std::string_view::npos || !ReadLine(text.substr(0, end), record))
            return std::nullopt;
        text.remove_prefix(end + 1);
    }
    // A journal always names where the new desktop waits.
    if (record.committed && record.staging.empty())
        return std::nullopt;
    return record;
}

bool DesktopRecord::HoldsRecorded(const std::wstring& folder, const std::wstring& relative, const Files& recorded)
{
    const auto found = recorded.find(relative);
    // The lookup comes first, so a path the record does not name is not digested.
    return found != recorded.end() && FileDigest::Of(OPath::Combine(folder, relative)) == found->second;
}

std::vector<std::pair<std::wstring, std::wstring>> DesktopRecord::WindowFilesOf(const std::wstring& panel) const
{
    std::vector<std::pair<std::wstring, std::wstring>> windows;
    // The slash keeps panel "Ekran 1" from matching files of "Ekran 10".
    const std::wstring prefix = panel + L'/';
    for (const auto& [path, digest] : files) {
        if (!path.starts_with(prefix))
            continue;
        const std::wstring rest = path.substr(prefix.size());
        const std::size_t slash = rest.find(L'/');
        // Exactly one slash may remain. "Ekran 1/Wykresy/W1.v4sCH" leaves "Wykresy/W1.v4sCH" and
        // gives "Wykresy" and "W1.v4sCH"; "Ekran 1/a.txt" leaves none and is skipped.
        if (slash != std::wstring::npos && rest.find(L'/', slash + 1) == std::wstring::npos)
            windows.emplace_back(rest.substr(0, slash), rest.substr(slash + 1));
    }
    return windows;
}

std::vector<std::wstring> DesktopRecord::Panels(const std::wstring& panelExtension) const
{
    std::vector<std::wstring> panels;
    // "Ekran 1.v4s" gives "Ekran 1"; a bare ".v4s" is too short to name a panel.
    for (const auto& [path, digest] : files)
        if (path.find(L'/') == std::wstring::npos && path.size() > panelExtension.size() &&
            path.ends_with(panelExtension))
            panels.push_back(path.substr(0, path.size() - panelExtension.size()));
    return panels;
}

bool DesktopRecord::IsInsidePath(std::wstring_view relative)
{
    if (relative.empty())
        return false;
    for (std::size_t start = 0;;) {
        const std::size_t slash = relative.find(L'/', start);
        // For "Ekran 1/Wykresy" the slash at 7 gives "Ekran 1", then start 8 gives the rest. After
        // a trailing slash the last name is empty and is checked as well.
        const std::wstring_view name = relative.substr(start, slash == std::wstring_view::npos ? slash : slash - start);
        if (!OPath::IsSafePathComponent(name))
            return false;
        if (slash == std::wstring_view::npos)
            return true;
        start = slash + 1;
    }
}
