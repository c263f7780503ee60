#pragma once
#include "platform/ui/IHtmlPresenter.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>

// A window that shows an HTML page held in memory. The window system lays it
// out as rich text: it runs no scripts and loads nothing, neither from the
// network nor from files, and a click on a link never navigates: it comes
// back to the view as OnLinkClicked. Key messages pass pre-translation like
// any other input; those that reach the view go on to the page (scrolling,
// selecting). Without a window system the view is a plain model.
class HtmlView : public Wnd {
public:
    // WM_NOTIFY code the default OnLinkClicked sends to the parent, with a
    // LinkNotify.
    static constexpr int kLinkClickNotify = -2200;
    struct LinkNotify : NotifyHeader {
        std::wstring href;
    };

    using PresenterMaker = std::unique_ptr<IHtmlPresenter> (*)(HtmlView& view);
    // Installed once by the window system's backend.
    static void SetPresenterMaker(PresenterMaker maker);

    ~HtmlView() override;

    void SetHtml(std::wstring html);
    const std::wstring& GetHtml() const { return m_html; }

    // For the backend: the user clicked a link with this target, as written
    // in the page.
    void ClickLink(const std::wstring& href);

protected:
    int OnCreate() override;
    void OnDestroy() override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    // The default notifies the parent with kLinkClickNotify.
    virtual void OnLinkClicked(const std::wstring& href);

private:
    std::wstring m_html;
    std::unique_ptr<IHtmlPresenter> m_presenter;
};
