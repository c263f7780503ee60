/*
 * Runs a modal colour dialog, converting the COLORREF to a QColor and back; alpha is neither
 * offered nor returned.
 */
#include "platform/qt/QtColorDialog.h"

#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Wnd.h"

#include <QColorDialog>

std::optional<COLORREF> QtColorDialog::Run(COLORREF initial, Wnd* parent)
{
    QWidget* owner = parent ? QtWndPeer::WidgetOf(*parent->GetTopLevelParent()) : nullptr;
    const QColor start(GetRValue(initial), GetGValue(initial), GetBValue(initial));
    // The desktop's native dialog would not follow the program's look.
    const QColor chosen = QColorDialog::getColor(start, owner, {}, QColorDialog::DontUseNativeDialog);
    // Cancelling yields an invalid QColor, whose channels would otherwise read as a real colour,
    // black.
    if (!chosen.isValid())
        return std::nullopt;
    return RGB(static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
               static_cast<std::uint8_t>(chosen.blue()));
}
