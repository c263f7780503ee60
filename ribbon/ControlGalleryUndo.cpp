/*
 * Writes the number of actions a pick would undo into the matching label whenever the selection
 * changes.
 */
#include "ribbon/ControlGalleryUndo.h"

#include "platform/kit/Controls.h"

std::wstring ControlGalleryUndo::CaptionFor(int selectedIndex)
{
    if (selectedIndex < 0)
        return L"Cancel";
    // The index counts from zero, so index 2 gives "Undo 3 Actions".
    return L"Undo " + std::to_wstring(selectedIndex + 1) + L" Actions";
}

void ControlGalleryUndo::OnSelectedItemChanged()
{
    // A gallery without parent controls skips the loop. The type test matters because other
    // controls may share the command id.
    const Controls* siblings = GetParentControls();
    for (int i = 0; siblings && i < siblings->GetCount(); ++i) {
        Control* label = siblings->GetAt(i);
        if (label != this && label->GetID() == GetID() && label->GetType() == ControlType::Label)
            label->SetCaption(CaptionFor(GetSelectedItem()));
    }
}
