#pragma once
#include <optional>
#include <string>

// The dialogs the command targets open, behind one seam so that tests run
// on fakes. Filters are "text|pattern|...||" lists. UI thread only.
class ICommandDialogs {
public:
    // A path chosen in a save dialog and whether the second filter of the
    // list (the one with embedded styles) was chosen.
    struct SaveChoice {
        std::wstring path;
        bool embedStyles = false;
    };

    virtual ~ICommandDialogs() = default;

    // Module windows: folder "Okna", last folder "LastObjectPath".
    virtual std::optional<SaveChoice> AskSaveWindowFileName(const std::wstring& fileName, const std::wstring& filter,
                                                            const std::wstring& defaultExtension) = 0;
    virtual std::optional<std::wstring> AskOpenWindowFileName(const std::wstring& defaultExtension,
                                                              const std::wstring& filter) = 0;
    // Desktops: folder "Pulpity", last folder "LastDesktopPath".
    virtual std::optional<std::wstring> AskOpenDesktopFileName(const std::wstring& filter) = 0;
    virtual std::optional<SaveChoice> AskSaveDesktopFileName(const std::wstring& filter,
                                                             const std::wstring& defaultExtension) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::wstring& text) = 0;
    // The options dialog, modal.
    virtual void RunOptionsDialog() = 0;
};
