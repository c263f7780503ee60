#pragma once
#include "app/DesktopRecord.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// Saves a desktop: the file "X.v4s" and beside it the folder "X" with the
// files of its screens and windows, among which the user may keep files of
// their own. Ownership is decided by the desktop's record (DesktopRecord)
// alone: the save replaces or removes only files an earlier save wrote
// there and the user left as they were, and moves anything else that stands
// where the new desktop must write to the user's trash (told). Crash-safe:
//  1. the new desktop is written whole into a hidden staging folder with a
//     random part, which the record names first;
//  2. the record is replaced by one naming the new files, the staging
//     folder and the old desktop's files: from this moment the new desktop
//     is decided;
//  3. the old files the new desktop no longer has are removed (only where
//     unchanged), the staged files renamed into place one by one, the
//     staging folder removed, and the record written without the journal.
// Whoever next saves or opens the desktop calls Recover first: a committed
// journal is applied again (each step is skipped where done), an unfinished
// staging is removed. A process killed at any moment leaves the old desktop
// or the new one whole.
class DesktopSave {
public:
    // Points at which a test may stop the save as a kill would.
    enum class Step { Staged, Written, Trashed, Committed, Removed, Placed, DesktopPlaced, Finished };
    using StepHook = std::function<void(Step)>;
    static void SetStepHook(StepHook hook);

    // Writes the desktop file at the path it is given, its folder beside it.
    using Writer = std::function<bool(const std::wstring& stagedPath)>;
    // What in the folder of a desktop saved by an older version (no record)
    // its files name, relative to the folder: what its first save here may
    // replace or remove.
    struct Adopted {
        std::set<std::wstring> files;
        std::set<std::wstring> folders;
    };
    using Adopter = std::function<Adopted(const std::wstring& path)>;

    // False when nothing was saved (the old desktop stays); `told` gets what
    // the user is told, one text each: why it was refused, what went to the
    // trash, what was left where it was.
    static bool Save(const std::wstring& path, const Writer& write, const Adopter& adopt,
                     std::vector<std::wstring>& told);
    // Finishes or rolls back what an interrupted save of `path` left.
    static void Recover(const std::wstring& path, std::vector<std::wstring>& told);

private:
    struct Target;
    static bool Stage(Target& target, const Writer& write, std::vector<std::wstring>& told);
    static bool Commit(Target& target, std::vector<std::wstring>& told);
    static void Apply(const std::wstring& path, DesktopRecord& record, std::vector<std::wstring>& told);
    static void RollBack(const std::wstring& folder, DesktopRecord& record);
    static void Notify(Step step);
};
