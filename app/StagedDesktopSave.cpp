#include "app/StagedDesktopSave.h"

#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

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

void RemoveAll(const std::wstring& path)
{
    std::error_code ec;
    fs::remove_all(OPath::ToFsPath(path), ec);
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

bool StagedDesktopSave::Commit()
{
    Notify(Step::Staged);
    if (!OFiles::WriteFileAtomic(m_commitPath, "complete\n")) {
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
        if (Exists(m_folder) && !Exists(m_oldFolder) && !Rename(m_folder, m_oldFolder))
            return false;
        Notify(Step::OldFolderMoved);
        RemoveAll(m_folder);
        if (!Rename(m_stagingFolder, m_folder))
            return false;
        Notify(Step::NewFolderPlaced);
    }
    if (Exists(m_stagingPath) && !Rename(m_stagingPath, m_path))
        return false;
    Notify(Step::FilePlaced);
    RemoveAll(m_oldFolder);
    OFiles::DeleteFile(m_commitPath);
    Notify(Step::Done);
    return true;
}

void StagedDesktopSave::Discard()
{
    RemoveAll(m_stagingFolder);
    OFiles::DeleteFile(m_stagingPath);
}

void StagedDesktopSave::Recover()
{
    if (OFiles::FileExists(m_commitPath)) {
        Log::WriteInfo(L"Kończenie przerwanego zapisu pulpitu " + m_path, L"Valmoro 4",
                       L"StagedDesktopSave::Recover", __LINE__);
        RollForward();
        return;
    }
    Discard();
}
