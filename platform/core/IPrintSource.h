#pragma once
#include "platform/util/Geometry.h"

#include <string>

class Graphics;
class Wnd;

// What a module window gives the print dialog: its content laid out in
// pages of a fixed size in pixels (printed scaled to fit the paper), and
// the window to activate again once the dialog closes. A source whose
// window has gone has no pages. UI thread only.
class IPrintSource {
public:
    virtual ~IPrintSource() = default;

    // The document's name (the window's), for the printer's queue and the PDF.
    virtual std::wstring GetPrintTitle() const = 0;
    virtual CSize GetPageSize() const = 0;
    virtual bool IsLandscape() const { return GetPageSize().cx > GetPageSize().cy; }
    virtual int GetPageCount() const = 0;
    // Draws page `page` (0-based) over (0, 0, GetPageSize()).
    virtual void PaintPage(Graphics& graphics, int page) const = 0;
    // The window printed, null once it has gone.
    virtual Wnd* GetSourceWnd() const = 0;
};
