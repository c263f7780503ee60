#include "app/StagedDesktopSave.h"

#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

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

// Whatever an interrupted or replaced save left is the program's own, also
// when the user made the folder read-only: its folders are made writable
// so that it goes, instead of a full copy staying behind after every save.
bool RemoveAll(const std::wstring& path)
{
    const fs::path target = OPath::ToFsPath(path);
    std::error_code ec;
    fs::remove_all(target, ec);
    if (!ec)
        return true;
    constexpr fs::perms kOwner = fs::perms::owner_all;
    ec.clear();
    if (fs::is_directory(fs::symlink_status(target, ec)))
        fs::permissions(target, kOwner, fs::perm_options::add, ec);
    for (fs::recursive_directory_iterator it(target, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), kOwner, fs::perm_options::add, ignored);
    }
    ec.clear();
    fs::remove_all(target, ec);
    if (ec)
        Log::WriteError(L"Nie udało się usunąć " + path + L": " + TextHelper::FromUtf8(ec.message()), L"Valmoro 4",
                        L"StagedDesktopSave::RemoveAll", __LINE__);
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
