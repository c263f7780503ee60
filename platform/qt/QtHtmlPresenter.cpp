/*
 * Gives each HtmlView that has a Qt widget a text browser laid out inside that widget. The page
 * text goes from the view to the browser in HtmlChanged, while link clicks, focus and keys travel
 * back to the view. The view is held as a handle and looked up again at each use, so a call that
 * finds no view does nothing.
 */
#include "platform/qt/QtHtmlPresenter.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/HtmlView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

namespace {

// A text browser that loads nothing: no images, style sheets or pages, from
// files or anywhere else; keys go through its presenter first.
class SealedTextBrowser : public QTextBrowser {
public:
    SealedTextBrowser(QtHtmlPresenter& presenter, QWidget* parent) : QTextBrowser(parent), m_presenter(presenter)
    {
        // With both kinds of opening off, a click only emits anchorClicked, which the presenter
        // passes to the view.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setUndoRedoEnabled(false);
        setFrameShape(QFrame::NoFrame);
    }

    QVariant loadResource(int, const QUrl&) override { return {}; }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        m_presenter.FocusView();
        QTextBrowser::focusInEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // The base class may ignore a key it has no use for, and Qt would then hand it to the
        // parent widget, which OfferKey has already sent it to. Accepting it in both cases stops
        // that second delivery.
        if (m_presenter.OfferKey(*event))
            QTextBrowser::keyPressEvent(event);
        // The view's widget saw the key already.
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (m_presenter.OfferKey(*event))
            QTextBrowser::keyReleaseEvent(event);
        event->accept();
    }

private:
    QtHtmlPresenter& m_presenter;
};

std::unique_ptr<IHtmlPresenter> MakePresenter(HtmlView& view)
{
    if (!QtWndPeer::WidgetOf(view))
        return nullptr;
    return std::make_unique<QtHtmlPresenter>(view);
}

// Every HtmlView made while this library is loaded shows its page through Qt.
const bool g_installed = [] {
    HtmlView::SetPresenterMaker(&MakePresenter);
    return true;
}();

} // namespace

QtHtmlPresenter::QtHtmlPresenter(HtmlView& view) : m_view(view.GetSafeHwnd()), m_host(QtWndPeer::WidgetOf(view))
{
    // The host owns the browser as its child and may delete it first; the QPointer members then
    // turn null, which the destructor relies on.
    m_browser = new SealedTextBrowser(*this, m_host);
    auto* layout = new QVBoxLayout(m_host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // Queued: a click may end with the view destroyed, browser and all.
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (auto* target = dynamic_cast<HtmlView*>(Wnd::FromHandle(m_view)))
            target->ClickLink(QtConvert::ToWString(url.toString()));
    }, Qt::QueuedConnection);
    HtmlChanged();
}

QtHtmlPresenter::~QtHtmlPresenter()
{
    // A widget takes only one layout, so one left behind would keep a later presenter from laying
    // out its browser.
    if (m_host)
        delete m_host->layout();
    delete m_browser.data();
}

void QtHtmlPresenter::HtmlChanged()
{
    const auto* view = dynamic_cast<HtmlView*>(Wnd::FromHandle(m_view));
    if (m_browser && view)
        m_browser->setHtml(QtConvert::ToQString(view->GetHtml()));
}

QTextBrowser* QtHtmlPresenter::BrowserOf(const HtmlView& view)
{
    const QWidget* host = QtWndPeer::WidgetOf(view);
    return host ? host->findChild<QTextBrowser*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void QtHtmlPresenter::FocusView()
{
    Wnd* view = Wnd::FromHandle(m_view);
    if (view && Wnd::GetFocus() != view)
        view->SetFocus();
}

bool QtHtmlPresenter::OfferKey(const QKeyEvent& event)
{
    // A key without a virtual key code is left to the browser at once, without being offered to
    // the view.
    if (!m_host || QtConvert::VirtualKey(event.key()) == 0)
        return true;
    // Cleared before sending, because sendEvent returns only after the host has handled the key,
    // and KeyLeftToPresenter may set the flag in that time. A copy is sent, so the browser's own
    // event keeps its accepted state.
    m_keyLeft = false;
    const std::unique_ptr<QKeyEvent> copy(event.clone());
    QApplication::sendEvent(m_host, copy.get());
    return m_keyLeft;
}
