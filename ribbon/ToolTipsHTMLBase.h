#pragma once
#include "platform/ui/Color.h"

#include <string>

class ToolTipContext;
class Wnd;

// The base of the owners of HTML tooltips (the ribbon's, the option
// popups'): a tooltip string "description\ntitle" becomes the title in bold
// over the description, on the owner's background colour. UI thread only.
class ToolTipsHTMLBase {
public:
    virtual ~ToolTipsHTMLBase() = default;

    virtual ToolTipContext* GetToolTipContext() const = 0;
    virtual Wnd* GetOwnerWindow() const = 0;
    virtual COLORREF GetBackgroundColor() const = 0;

    // Splits `text` at its last line feed (the title after it; without one
    // the whole text is the title) and answers the HTML shown.
    std::wstring CreateHTMLToolTipContent(const std::wstring& text, std::wstring& caption,
                                          std::wstring& description) const;
    // The split alone.
    static void SplitToolTip(const std::wstring& text, std::wstring& caption, std::wstring& description);
};
