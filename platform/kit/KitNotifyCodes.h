#pragma once

// The WM_NOTIFY codes a kit control sends to its frame, with a
// ControlNotifyHeader naming the control.
constexpr int kitNotifyExecute = 100;          // a gallery item was picked
constexpr int kitNotifyPreviewCancel = 0x1011; // a gallery closed after a preview, without a pick
constexpr int kitNotifyPreviewApply = 0x1012;  // the previewed item was picked
constexpr int kitNotifyPreviewChange = 0x1013; // the item under the mouse changed
// A list's live preview as style-edit targets take it: the highlighted
// item changed, or the highlight left the list (no item selected).
constexpr int kitNotifyListPreview = 0x1015;
// Sent by a gallery being sized: the answer is the id of the item that
// stands for the current value, shown checked.
constexpr int kitNotifyCurrentValue = 0x2111;
