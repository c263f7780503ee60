#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/DialogControl.h"

// A section heading or a separator line of a dialog: its caption (if any)
// in the dialog's font at the top left, and a one-pixel line. It paints no
// background, so the dialog's own shows through. Where the line runs:
// - kLineMiddle (0, the default): through the vertical middle of the
//   control, from after the caption (a gap of kCaptionGap) to the right end;
// - kLineBottom (1): along the bottom row of the control, under the caption,
//   across the whole width.
// Any other value is taken as kLineMiddle.
class Separator : public DialogControl {
public:
    static constexpr int kLineMiddle = 0;
    static constexpr int kLineBottom = 1;
    static constexpr int kCaptionGap = 4;
    static constexpr COLORREF kLineColor = RGB(180, 186, 194);

    // A horizontal run of pixels: `from` to `to` (not included) on row `y`.
    struct Line {
        int y = 0;
        int from = 0;
        int to = 0;
    };

    ~Separator() override { DestroyWindow(); }

    void SetLinePos(int pos);
    int GetLinePos() const { return m_linePos; }

    // The line in client coordinates for a caption `captionWidth` pixels
    // wide; empty (from >= to) when the caption leaves no room for it.
    Line LineFor(int captionWidth) const;

protected:
    unsigned OnGetDlgCode() override;
    void OnPaint(Graphics& graphics) override;

private:
    int m_linePos = kLineMiddle;
};
