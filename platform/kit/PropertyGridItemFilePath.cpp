/*
 * Runs the file dialog for the item's button, starting from the current path, and stores the path
 * chosen there.
 */
#include "platform/kit/PropertyGridItemFilePath.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/FileDialog.h"
#include "platform/util/OPath.h"

bool PropertyGridItemFilePath::OnButton(Wnd* owner)
{
    const std::wstring path = GetValue();
    FileDialog dialog(true, m_extension, OPath::GetFileName(path), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, m_filter,
                      owner);
    dialog.SetTitle(m_displayName.empty() ? GetCaption() : m_displayName);
    if (!path.empty())
        dialog.SetInitialFolder(OPath::GetFolder(path));
    // Confirming the path already held counts as no change, just like cancelling.
    if (dialog.DoModal() != IDOK || dialog.GetPathName() == path)
        return false;
    SetValue(dialog.GetPathName());
    return true;
}
