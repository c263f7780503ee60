#pragma once
#include "platform/kit/GalleryItem.h"

// An item of a check-box gallery: a mark, checked or not, and its caption.
class CheckBoxGalleryControlItem : public GalleryItem {
public:
    CheckBoxGalleryControlItem(const std::wstring& caption, int id, bool checked = false) : m_checked(checked)
    {
        SetCaption(caption);
        SetID(id);
    }

    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    // A click flips the mark.
    void OnClick() { m_checked = !m_checked; }

private:
    bool m_checked;
};
