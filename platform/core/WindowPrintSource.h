#pragma once
#include "platform/core/IPrintSource.h"
#include "platform/ui/Msg.h"

#include <functional>

// A print source over a module window: the window lays out and draws its
// pages through the functions given, which are called only while the window
// lives; once it has gone the source has no pages. UI thread only.
class WindowPrintSource : public IPrintSource {
public:
    struct Layout {
        CSize pageSize;
        int pageCount = 0;
    };
    // Asked each time: the window's content may change while it is printed.
    using LayoutFunction = std::function<Layout()>;
    using PaintFunction = std::function<void(Graphics& graphics, int page)>;

    WindowPrintSource(Wnd& window, std::wstring title, LayoutFunction layout, PaintFunction paint);

    std::wstring GetPrintTitle() const override { return m_title; }
    CSize GetPageSize() const override;
    int GetPageCount() const override;
    void PaintPage(Graphics& graphics, int page) const override;
    Wnd* GetSourceWnd() const override;

private:
    WndHandle m_window;
    std::wstring m_title;
    LayoutFunction m_layout;
    PaintFunction m_paint;
};
