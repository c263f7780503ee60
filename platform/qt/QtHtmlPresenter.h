#pragma once
#include "platform/ui/IHtmlPresenter.h"
#include "platform/ui/Msg.h"

#include <QObject>
#include <QPointer>

class HtmlView;
class QKeyEvent;
class QTextBrowser;
class QWidget;

// Shows an HtmlView's page in a read-only text browser filling the view's
// widget: Qt's rich-text engine, which runs no scripts. The browser loads no
// resources at all and follows no link; a click on a link goes to the view.
// The browser's focus is the view's focus. A key pressed in the browser goes
// to the view's widget first, so that it
// passes the view's pre-translation; the browser handles it only when the
// message reached the view.
class QtHtmlPresenter : public QObject, public IHtmlPresenter {
public:
    explicit QtHtmlPresenter(HtmlView& view);
    ~QtHtmlPresenter() override;

    void HtmlChanged() override;
    void KeyLeftToPresenter() override { m_keyLeft = true; }

    // The browser of a view that has a presenter, else null.
    static QTextBrowser* BrowserOf(const HtmlView& view);

    // For the browser: it got Qt's focus, so the view gets the program's,
    // and its keys are routed to the view.
    void FocusView();
    // For the browser: true when the key is left to it.
    bool OfferKey(const QKeyEvent& event);

private:
    const WndHandle m_view;
    QPointer<QWidget> m_host;
    QPointer<QTextBrowser> m_browser;
    bool m_keyLeft = false;
};
