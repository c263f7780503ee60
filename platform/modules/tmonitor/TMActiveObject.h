#pragma once
#include "platform/util/SimpleValue.h"

#include <memory>

class StyleBase;

// The active transactions monitor as the ribbon drives it: value contexts
// and display parameters. It repaints itself after every change. Contexts:
// 0 column visible (index = column id) / show or hide a column by turns
// (value = column id); 1 columns locked / toggle; 2 scroll bar visible /
// toggle; 3 the style id; 4 preview the style (value = id); 5 cancel the
// preview; 6 apply it. Parts 0 odd and 1 even rows; parameters 2 font, 4
// font of a positive change, 6 of a negative one, 3 background, 5 and 7 the
// background on a rise and on a fall, 12 font size.
class TMActiveObject {
public:
    enum Context { ctxColumnVisible, ctxColumnsLocked, ctxScrollVisible, ctxStyleId, ctxPreviewStyle, ctxCancelPreview, ctxApplyPreview };

    virtual ~TMActiveObject() = default;

    // A flag as a boolean, the style id as a number.
    virtual SimpleValue GetValue(int context, int index = 0) const = 0;
    virtual void SetValue(int context, int value = 0) = 0;

    virtual void ChangeDSParam(int part, int param, int value) = 0;
    virtual int GetDSParam(int part, int param) const = 0;
    virtual void CancelDSParam() = 0;
    virtual void ApplyDSParam() = 0;
    virtual void RestoreDSParam() = 0;
    // The style the monitor paints with.
    virtual std::shared_ptr<StyleBase> Style() const = 0;

    // The monitor's own management of its instruments.
    virtual void ManageAssets() = 0;
};

// The monitor of the active window, or null when none is open.
TMActiveObject* TransactionsMonitorActiveObject();
