/*
 * Checks that an HtmlView shown in a QTextBrowser displays its page, receives the clicked links
 * itself, sees keys before the browser does and loads no resources. The fixture creates a probe
 * view for each test, sets a long page and waits until the browser is visible. The tests send Qt
 * events to the browser or its viewport, then read the result from the probe's recorded links, the
 * scroll bar or the browser's text. Where an effect may come later, they pump events until it
 * shows.
 */
#include "platform/qt/QtHtmlPresenter.h"
#include "platform/qt/QtUIHost.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include "QtTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include <filesystem>

namespace {

// A view that keeps the links clicked and may swallow PageDown.
class ProbeHtmlView : public HtmlView {
public:
    std::vector<std::wstring> links;
    bool swallowPageDown = false;

    bool PreTranslateMessage(Msg& message) override
    {
        // True keeps the key from the browser. The release of the same key is another message and
        // passes.
        return swallowPageDown && message.message == WM_KEYDOWN && message.wParam == VK_NEXT;
    }

protected:
    void OnLinkClicked(const std::wstring& href) override { links.push_back(href); }
};

std::wstring LongPage()
{
    // The link stands near the top, so it can be clicked without scrolling. The 80 paragraphs
    // below overflow the 360 pixel high window and give the scroll bar a range.
    std::wstring page = L"<h2>Nowości w wersji 4.2</h2><p><a id=\"close\" href=\"valmoro-action:close\">Zamknij</a></p>";
    for (int i = 1; i <= 80; ++i)
        page += L"<p>Zmiana " + std::to_wstring(i) + L": lepsze notowania.</p>";
    return page;
}

// Where the first link of the page is drawn, in the browser's viewport.
QPoint FirstLinkPosition(QTextBrowser& browser)
{
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (!fragment.fragment().charFormat().isAnchor())
                continue;
            QTextCursor cursor(document);
            // One past the fragment's start is behind the link's first character, so the cursor's
            // centre falls inside the link, not on its edge.
            cursor.setPosition(fragment.fragment().position() + 1);
            return browser.cursorRect(cursor).center();
        }
    }
    return {};
}

void PressKey(QWidget* widget, int key)
{
    // sendEvent returns after delivery, so callers can check the scroll bar at once.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class QtHtmlViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so the tests use m_browser
        // without checking it.
        ASSERT_TRUE(m_view.Create(L"Nowości", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {50, 50, 570, 410}));
        m_view.SetHtml(LongPage());
        m_browser = QtHtmlPresenter::BrowserOf(m_view);
        ASSERT_NE(m_browser, nullptr);
        ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return m_browser->isVisible(); }));
    }

    ProbeHtmlView m_view;
    QTextBrowser* m_browser = nullptr;
};

} // namespace

TEST_F(QtHtmlViewTest, ShowsThePageInABrowserFillingTheView)
{
    EXPECT_TRUE(m_browser->toPlainText().startsWith(QString::fromUtf8("Nowości w wersji 4.2")));
    EXPECT_EQ(m_browser->geometry(), QtWndPeer::WidgetOf(m_view)->rect());
    // The pointer taken in SetUp is still used, so a second page has to appear in the same
    // browser.
    m_view.SetHtml(L"<p>inna</p>");
    EXPECT_EQ(m_browser->toPlainText(), QString("inna"));

    const std::wstring folder = OPath::FromFsPath(VALMORO_TEST_OUTPUT_DIR);
    ASSERT_TRUE(OFiles::CreateFolders(folder));
    m_view.SetHtml(LongPage());
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return !m_browser->visibleRegion().isEmpty(); }));
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(m_view, OPath::Combine(folder, L"html-view.png")));
}

TEST_F(QtHtmlViewTest, LinkClickGoesToTheViewInsteadOfNavigating)
{
    const QPoint at = FirstLinkPosition(*m_browser);
    // The viewport gets the events because the link's position is in its coordinates.
    SendMouse(m_browser->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
    SendMouse(m_browser->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return !m_view.links.empty(); }));
    EXPECT_EQ(m_view.links, std::vector<std::wstring>{L"valmoro-action:close"});
    // Had the browser followed the link, its source would now be that address.
    EXPECT_TRUE(m_browser->source().isEmpty());
    EXPECT_TRUE(m_browser->toPlainText().startsWith(QString::fromUtf8("Nowości")));
}

TEST_F(QtHtmlViewTest, KeysPassPreTranslationBeforeTheBrowserGetsThem)
{
    QApplication::setActiveWindow(m_browser->window());
    m_browser->setFocus();
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return Wnd::GetFocus() == &m_view; }))
        << "the browser's focus is the view's, so its keys are routed to the view";
    QScrollBar* bar = m_browser->verticalScrollBar();
    // Without a range the value would stay 0 anyway, and the check for the swallowed key would
    // prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    m_view.swallowPageDown = true;
    PressKey(m_browser, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 0) << "swallowed by pre-translation";
    m_view.swallowPageDown = false;
    PressKey(m_browser, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
}

TEST_F(QtHtmlViewTest, LoadsNoResources)
{
    // A folder of this test alone: tests of other programs run at the same time.
    const std::filesystem::path folder = UniqueTestFolder("html-view");
    std::filesystem::create_directories(folder);
    const std::filesystem::path image = folder / "obraz.png";
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString(image.string())));
    // The picture was just saved, so an invalid result means a refusal, not a missing file.
    EXPECT_FALSE(m_browser->loadResource(QTextDocument::ImageResource,
                                         QUrl::fromLocalFile(QString::fromStdString(image.string())))
                     .isValid());
    EXPECT_FALSE(m_browser->loadResource(QTextDocument::StyleSheetResource, QUrl("https://example.pl/a.css")).isValid());
    std::filesystem::remove_all(folder);
}
