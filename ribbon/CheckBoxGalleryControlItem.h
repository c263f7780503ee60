#pragma once
#include "platform/kit/GalleryItem.h"

// An item of a check-box gallery: a mark, checked or not, and its caption
// after it. The marks are the PNG resources its gallery draws with (none:
// the caption alone).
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
    void SetMarks(int uncheckedPngId, int checkedPngId)
    {
        m_uncheckedPngId = uncheckedPngId;
        m_checkedPngId = checkedPngId;
    }
    // The picture drawn before the caption now; 0 for none.
    int GetMarkPngId() const { return m_checked ? m_checkedPngId : m_uncheckedPngId; }
    bool HasMarks() const { return m_uncheckedPngId != 0 || m_checkedPngId != 0; }

    void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const override;

protected:
    // The cell right of the mark, where the texts go.
    CRect TextRect(const CRect& cell) const;

private:
    bool m_checked;
    int m_uncheckedPngId = 0;
    int m_checkedPngId = 0;
};
