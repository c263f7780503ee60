#pragma once
#include "commands/ICommandDialogs.h"

class Wnd;

// The command targets' dialogs on the window layer: the file dialog with
// the documents' "Okna" and "Pulpity" folders, remembering the last folder
// of each kind while the program runs, and the message box. UI thread only.
class CommandDialogs : public ICommandDialogs {
public:
    explicit CommandDialogs(Wnd* parent) : m_parent(parent) {}

    std::optional<SaveChoice> AskSaveWindowFileName(const std::wstring& fileName, const std::wstring& filter,
                                                    const std::wstring& defaultExtension) override;
    std::optional<std::wstring> AskOpenWindowFileName(const std::wstring& defaultExtension,
                                                      const std::wstring& filter) override;
    std::optional<std::wstring> AskOpenDesktopFileName(const std::wstring& filter) override;
    std::optional<SaveChoice> AskSaveDesktopFileName(const std::wstring& filter,
                                                     const std::wstring& defaultExtension) override;
    bool AskYesNo(const std::wstring& text) override;
    // "Opcje" over the program's registered settings groups.
    void RunOptionsDialog() override;

private:
    struct Folder {
        const wchar_t* name; // below the documents folder
        std::wstring last;   // chosen last, empty before
    };

    std::optional<SaveChoice> Ask(bool open, Folder& folder, const std::wstring& fileName, const std::wstring& filter,
                                  const std::wstring& defaultExtension);

    Wnd* m_parent;
    Folder m_windows{L"Okna", {}};
    Folder m_desktops{L"Pulpity", {}};
};
