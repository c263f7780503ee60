#pragma once
#include "app/DesktopContent.h"

#include <functional>
#include <string>
#include <vector>

// A desktop is two names, "X.v4s" and the folder "X"; no single rename
// replaces both. The new desktop is first written whole under staging
// names, then a commit file says it is complete and what the old desktop
// wrote into its folder, then it is renamed into place, and whatever else
// the old folder held (another desktop saved into it, a user's file) is
// carried over into the new one. Whoever next opens "X.v4s" calls Recover
// first: a complete staging is finished, an incomplete one discarded. So a
// process killed at any moment leaves the old desktop or the new one, never
// a mix, and never loses a file the desktop did not write.
class StagedDesktopSave {
public:
    // Steps between which a test may stop the process.
    enum class Step { Staged, CommitWritten, OldFolderMoved, NewFolderPlaced, FilePlaced, Done };
    using StepHook = std::function<void(Step)>;
    static void SetStepHook(StepHook hook);

    explicit StagedDesktopSave(const std::wstring& path);

    // Where the new desktop is to be written; its panel folder is this path
    // without the extension.
    const std::wstring& GetStagingPath() const { return m_stagingPath; }
    // The desktop and panels were written under the staging names: put them
    // in place, replacing `old` (what the desktop being replaced wrote).
    // False (the old desktop kept) when a rename fails.
    bool Commit(const DesktopContent& old);
    // Removes whatever was staged (a save that failed).
    void Discard();
    // Finishes or discards what an interrupted save left.
    void Recover();
    // What was kept under another name because its own was taken, one line
    // each, in words for the user.
    const std::vector<std::wstring>& GetKeptAside() const { return m_keptAside; }

private:
    bool RollForward();
    bool ClearOldFolder();
    bool MoveAside(const std::wstring& folder);
    static void Notify(Step step);

    std::wstring m_path;
    std::wstring m_folder;
    std::wstring m_stagingPath;
    std::wstring m_stagingFolder;
    std::wstring m_oldFolder;
    std::wstring m_commitPath;
    std::vector<std::wstring> m_keptAside;
};
