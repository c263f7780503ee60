#pragma once
#include "platform/core/GeneralSettingsGroupManagerBase.h"

#include <memory>
#include <string>

// A settings group whose parameter names a template file: a module's window
// file whose state new windows start from. The group's current file keeps a
// copy of the template under "DefaultObject"; the copy is read again from the
// template when the user picks another one and when a window is saved over
// the template file.
class GeneralSettingsGroupMangerWithDefaultObject : public GeneralSettingsGroupManagerBase {
public:
    static constexpr wchar_t kDefaultObjectNode[] = L"DefaultObject";

    // `templatePathKey`: the child of the group's node holding the path.
    explicit GeneralSettingsGroupMangerWithDefaultObject(std::wstring templatePathKey);

    // Stores the node with "DefaultObject" read from the template it names
    // (a template that cannot be read leaves the copy as it was).
    bool SaveGroup(const Settings& node) override;

    // Takes the template path from the node's key.
    void ExtractDefaultObjectFilePath(const Settings& node);
    const std::wstring& GetDefaultObjectFilePath() const { return m_defaultObjectFilePath; }
    const std::wstring& GetTemplatePathKey() const { return m_templatePathKey; }

    // A window file was written: when it is the template, the current file's
    // copy is refreshed from it.
    void OnStateFileContentChanged(const std::wstring& path);

    // Reads the template file into the node's "DefaultObject".
    virtual void LoadDefaultObjectFile(const std::shared_ptr<Settings>& node) = 0;

private:
    bool SaveCurrent(const Settings& node);

    std::wstring m_templatePathKey;
    std::wstring m_defaultObjectFilePath;
};
