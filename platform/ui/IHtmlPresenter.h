#pragma once

// The window system's side of an HtmlView: lays out and shows its page. Made
// when the view is created, dropped when it is destroyed.
class IHtmlPresenter {
public:
    virtual ~IHtmlPresenter() = default;

    // The view's page changed.
    virtual void HtmlChanged() = 0;
    // A key message passed pre-translation and reached the view: the
    // presenter handles the key itself (scrolling, selecting).
    virtual void KeyLeftToPresenter() = 0;
};
