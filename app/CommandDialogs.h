#pragma once
#include "commands/ICommandDialogs.h"

#include <string>
#include <vector>

class Wnd;

// The command targets' dialogs on the window layer: the file dialog starting
// in the last folder of its kind, kept in the application's profile
// ("PathSettings"), else in the documents' "Okna" or "Pulpity" folder (made
// when missing); and the message box. UI thread only.
class CommandDialogs : public ICommandDialogs {
public:
    explicit CommandDialogs(Wnd* parent) : m_parent(parent) {}

    // The folders the file dialogs start in: each kind's default folder and
    // the last one chosen; those that are set, repeats left out.
    static std::vector<std::wstring> StartFolders();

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
        const wchar_t* name;       // below the documents folder
        const wchar_t* profileKey; // the last folder chosen, in "PathSettings"
    };

    std::optional<SaveChoice> Ask(bool open, const Folder& folder, const std::wstring& fileName, const std::wstring& filter,
                                  const std::wstring& defaultExtension);

    Wnd* m_parent;
    static constexpr Folder kWindows{L"Okna", L"LastObjectPath"};
    static constexpr Folder kDesktops{L"Pulpity", L"LastDesktopPath"};
};
