#pragma once
#include "platform/kit/ControlGallery.h"

// An undo list: the label of the same command id in the bar tells how many
// actions a pick would undo ("Undo 3 Actions"), or "Cancel" with nothing
// selected.
class ControlGalleryUndo : public ControlGallery {
public:
    // The label's caption for a selection index (-1: none).
    static std::wstring CaptionFor(int selectedIndex);

protected:
    void OnSelectedItemChanged() override;
};
