/*
 * Asks the user for file names, yes-or-no answers and settings through modal dialogs. The four
 * file questions differ only in the arguments they give Ask, which picks the starting folder, runs
 * the dialog and remembers the folder used. Windows and desktops have separate profile keys, so a
 * choice for one does not move the other. Cancelling yields an empty optional.
 */
#include "app/CommandDialogs.h"

#include "app/AppMediator.h"
#include "app/GeneralSettingsDlg.h"
#include "platform/core/AppProfile.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <algorithm>

namespace {

// The filter lists put the "with embedded styles" entry second.
constexpr int kEmbedStylesFilter = 2;
constexpr wchar_t kProfileSection[] = L"PathSettings";

// The product's own folder under the user's documents.
std::wstring ProductDocumentsFolder()
{
    return OPath::Combine(OPath::GetDocumentsFolder(), OPath::GetProductName());
}

} // namespace

std::vector<std::wstring> CommandDialogs::StartFolders()
{
    std::vector<std::wstring> folders;
    // Visits the default folder and then the last used one for each kind, keeping that order. With
    // at most four paths, a linear search for repeats is enough.
    for (const Folder& folder : {kWindows, kDesktops})
        for (const std::wstring& path : {OPath::Combine(OPath::GetDocumentsFolder(), folder.name),
                                         AppProfile::GetProfileString(kProfileSection, folder.profileKey)})
            if (!path.empty() && std::find(folders.begin(), folders.end(), path) == folders.end())
                folders.push_back(path);
    return folders;
}

std::optional<ICommandDialogs::SaveChoice> CommandDialogs::Ask(bool open, const Folder& folder,
                                                               const std::wstring& fileName,
                                                               const std::wstring& filter,
                                                               const std::wstring& defaultExtension)
{
    // Opening accepts only a file that exists; saving asks before replacing one.
    const unsigned flags = open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    FileDialog dialog(open, defaultExtension, fileName, flags, filter, m_parent);
    std::wstring initial = AppProfile::GetProfileString(kProfileSection, folder.profileKey);
    // The folder is created only when none is remembered, so that the dialog has somewhere to
    // start on first use.
    if (initial.empty()) {
        initial = OPath::Combine(ProductDocumentsFolder(), folder.name);
        OFiles::CreateFolders(initial);
    }
    dialog.SetInitialFolder(initial);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    // Written only after OK, so a cancelled dialog leaves the remembered folder alone.
    AppProfile::WriteProfileString(kProfileSection, folder.profileKey, OPath::GetFolder(dialog.GetPathName()));
    // Filter indexes count from 1, so 2 is the second entry. The flag matters for saving only: the
    // open methods pass on just the path.
    return SaveChoice{dialog.GetPathName(), dialog.GetFilterIndex() == kEmbedStylesFilter};
}

std::optional<ICommandDialogs::SaveChoice> CommandDialogs::AskSaveWindowFileName(const std::wstring& fileName,
                                                                                 const std::wstring& filter,
                                                                                 const std::wstring& defaultExtension)
{
    return Ask(false, kWindows, fileName, filter, defaultExtension);
}

std::optional<std::wstring> CommandDialogs::AskOpenWindowFileName(const std::wstring& defaultExtension,
                                                                  const std::wstring& filter)
{
    const auto choice = Ask(true, kWindows, {}, filter, defaultExtension);
    return choice ? std::optional<std::wstring>(choice->path) : std::nullopt;
}

std::optional<std::wstring> CommandDialogs::AskOpenDesktopFileName(const std::wstring& filter)
{
    const auto choice = Ask(true, kDesktops, {}, filter, {});
    return choice ? std::optional<std::wstring>(choice->path) : std::nullopt;
}

std::optional<ICommandDialogs::SaveChoice> CommandDialogs::AskSaveDesktopFileName(const std::wstring& filter,
                                                                                  const std::wstring& defaultExtension)
{
    return Ask(false, kDesktops, {}, filter, defaultExtension);
}

// Any answer but Yes gives false. Without a mediator the question still appears, in a plain
// message box under the product's name.
bool CommandDialogs::AskYesNo(const std::wstring& text)
{
    // Asked through the central object, as the modules ask (an empty
    // caption is the product's name there).
    if (AppMediator* mediator = AppMediator::InstanceIfMade())
        return mediator->ShowMessage(L"", text, MB_YESNO) == static_cast<int>(IDYES);
    return MessageBox(m_parent, text, OPath::GetProductName(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CommandDialogs::RunOptionsDialog()
{
    // Without a mediator there is no settings manager to show, so the command does nothing.
    if (AppMediator* mediator = AppMediator::Instance()) {
        GeneralSettingsDlg dialog(mediator->GetGeneralSettingsManager(), m_parent);
        dialog.DoModal();
    }
}
