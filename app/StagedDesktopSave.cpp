#include "app/StagedDesktopSave.h"

#include "app/OwnedFolder.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kComplete = "complete\n";

StagedDesktopSave::StepHook& Hook()
{
    static StagedDesktopSave::StepHook hook;
    return hook;
}

bool Exists(const std::wstring& path)
{
    std::error_code ec;
    return fs::exists(OPath::ToFsPath(path), ec);
}

bool Rename(const std::wstring& from, const std::wstring& to)
{
    std::error_code ec;
    fs::rename(OPath::ToFsPath(from), OPath::ToFsPath(to), ec);
    if (ec)
        Log::WriteError(L"Nie udało się przenieść " + from + L" do " + to, L"Valmoro 4",
                        L"StagedDesktopSave::Rename", __LINE__);
    return !ec;
}

} // namespace

void StagedDesktopSave::SetStepHook(StepHook hook)
{
    Hook() = std::move(hook);
}

void StagedDesktopSave::Notify(Step step)
{
    if (Hook())
        Hook()(step);
}

StagedDesktopSave::StagedDesktopSave(const std::wstring& path) : m_path(path)
{
    const std::wstring folder = OPath::GetFolder(path);
    const std::wstring stem = OPath::GetFileNameWithoutExtension(path);
    m_folder = OPath::Combine(folder, stem);
    m_stagingFolder = OPath::Combine(folder, stem + L"~new");
    m_stagingPath = m_stagingFolder + OPath::GetExtension(path);
    m_oldFolder = OPath::Combine(folder, stem + L"~old");
    m_commitPath = m_path + L".commit";
}

bool StagedDesktopSave::Commit(const DesktopContent& old)
{
    Notify(Step::Staged);
    if (!OFiles::WriteFileAtomic(m_commitPath, std::string(kComplete) + old.ToText())) {
        Discard();
        return false;
    }
    Notify(Step::CommitWritten);
    return RollForward();
}

bool StagedDesktopSave::RollForward()
{
    // Each step can be repeated: the next start finishes what was cut off.
    if (Exists(m_stagingFolder)) {
        if (Exists(m_folder)) {
            // Only this save moves a folder to the old one's name, and it
            // clears it before it ends: one found there now was left by
            // something else and is kept aside.
            if (Exists(m_oldFolder) && !MoveAside(m_oldFolder))
                return false;
            if (!Rename(m_folder, m_oldFolder))
                return false;
        }
        Notify(Step::OldFolderMoved);
        if (!Rename(m_stagingFolder, m_folder))
            return false;
        Notify(Step::NewFolderPlaced);
    }
    if (Exists(m_stagingPath) && !Rename(m_stagingPath, m_path))
        return false;
    Notify(Step::FilePlaced);
    // The new desktop is in place. An old folder that cannot be cleared
    // keeps the commit file, and so the next start tries again.
    if (Exists(m_oldFolder) && !ClearOldFolder())
        return true;
    OFiles::DeleteFile(m_commitPath);
    Notify(Step::Done);
    return true;
}

bool StagedDesktopSave::ClearOldFolder()
{
    // The commit file says what the old desktop wrote; one that does not
    // (cut, or of an older version) leaves the old folder whole.
    std::string commit;
    std::optional<DesktopContent> old;
    if (OFiles::ReadFile(m_commitPath, commit) && commit.starts_with(kComplete))
        old = DesktopContent::FromText(std::string_view(commit).substr(kComplete.size()));
    if (old) {
        std::vector<DesktopContent::Kept> kept;
        old->CarryOthers(m_oldFolder, m_folder, kept);
        for (const DesktopContent::Kept& each : kept)
            m_keptAside.push_back(OPath::Combine(m_folder, each.from) + L" zachowano jako " +
                                  OPath::Combine(m_folder, each.to));
        if (old->RemoveOwn(m_oldFolder))
            return true;
    }
    return MoveAside(m_oldFolder);
}

bool StagedDesktopSave::MoveAside(const std::wstring& folder)
{
    std::wstring target;
    for (int number = 2; target.empty() || Exists(target); ++number)
        target = folder + L" (" + std::to_wstring(number) + L")";
    if (!Rename(folder, target))
        return false;
    m_keptAside.push_back(L"Pozostałości poprzedniego zapisu " + m_folder + L" zachowano w " + target);
    return true;
}

void StagedDesktopSave::Discard()
{
    // Only what a save staged: a folder of that name without the marker is
    // the user's.
    if (OwnedFolder::IsProgramFolder(m_stagingFolder, {}))
        OwnedFolder::RemoveTree(m_stagingFolder);
    OFiles::DeleteFile(m_stagingPath);
}

void StagedDesktopSave::Recover()
{
    if (OFiles::FileExists(m_commitPath)) {
        Log::WriteInfo(L"Kończenie przerwanego zapisu pulpitu " + m_path, L"Valmoro 4",
                       L"StagedDesktopSave::Recover", __LINE__);
        RollForward();
    } else
        Discard();
    for (const std::wstring& line : m_keptAside)
        Log::WriteWarning(line, L"Valmoro 4", L"StagedDesktopSave::Recover", __LINE__);
}
