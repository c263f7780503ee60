#include "platform/ui/HtmlElementLinker.h"
#include "platform/ui/HtmlView.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr wchar_t kHref[] = L"valmoro-action:close";

struct LinkCase {
    const wchar_t* html;
    const wchar_t* linked;   // null: no element has the id
};

TEST(HtmlElementLinkerTest, TurnsTheElementWithTheIdIntoALinkWhateverItsTag)
{
    const std::vector<LinkCase> cases = {
        // An anchor gets our target in place of its own.
        {L"<p><a href=\"https://x/\" id=\"btnClose\" class=c>Zamknij</a></p>",
         L"<p><a href=\"valmoro-action:close\" id=\"btnClose\" class=c>Zamknij</a></p>"},
        // Content of other elements is wrapped, nested elements of the same tag included.
        {L"<div ID='btnClose'><div>Zamknij</div></div><div>x</div>",
         L"<div ID='btnClose'><a href=\"valmoro-action:close\"><div>Zamknij</div></a></div><div>x</div>"},
        {L"<BUTTON onclick=\"close()\" id=btnClose>X</BUTTON>",
         L"<BUTTON onclick=\"close()\" id=btnClose><a href=\"valmoro-action:close\">X</a></BUTTON>"},
        // An input shows its value as the link; other empty elements are wrapped whole.
        {L"<input type=button id=\"btnClose\" value=\"Zamknij &amp; wróć\">",
         L"<a href=\"valmoro-action:close\">Zamknij &amp; wróć</a>"},
        {L"<img src=\"x.png\" id=\"btnClose\"/>", L"<a href=\"valmoro-action:close\"><img src=\"x.png\" id=\"btnClose\"/></a>"},
        // Without an end tag the link ends at the next tag.
        {L"<p id=btnClose>Zamknij<p>dalej", L"<p id=btnClose><a href=\"valmoro-action:close\">Zamknij</a><p>dalej"},
        // Only the first element with the id.
        {L"<span id=btnClose>a</span><span id=btnClose>b</span>",
         L"<span id=btnClose><a href=\"valmoro-action:close\">a</a></span><span id=btnClose>b</span>"},
        // Ids in comments, scripts, other attributes or of another case do not count.
        {L"<!-- <b id=btnClose>x</b> --><script>var s='<b id=btnClose>';</script><b data-id=btnClose "
         L"title='id=btnClose'>x</b><b id=btnclose>y</b>",
         nullptr},
        {L"", nullptr},
        {L"<", nullptr},
        {L"<b id=\"btnClose", L"<b id=\"btnClose<a href=\"valmoro-action:close\"></a>"},
    };
    for (const LinkCase& c : cases) {
        std::wstring html = c.html;
        const bool linked = HtmlElementLinker::LinkElementById(html, L"btnClose", kHref);
        EXPECT_EQ(linked, c.linked != nullptr) << testing::PrintToString(std::wstring(c.html));
        EXPECT_EQ(html, c.linked ? c.linked : c.html);
    }
}

// A parent that keeps the link clicks its views report.
class LinkParent : public Wnd {
public:
    std::vector<std::wstring> hrefs;

protected:
    bool OnNotify(WParam, LParam lParam, LResult*) override
    {
        auto* header = reinterpret_cast<NotifyHeader*>(lParam);
        if (header->code != HtmlView::kLinkClickNotify)
            return false;
        hrefs.push_back(static_cast<HtmlView::LinkNotify*>(header)->href);
        return true;
    }
};

TEST(HtmlViewTest, LinkClickNotifiesTheParentAndKeepsThePage)
{
    LinkParent parent;
    ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW, {0, 0, 300, 200}));
    HtmlView view;
    ASSERT_TRUE(view.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 300, 200}, &parent, 7));
    view.SetHtml(L"<a href=\"https://example.pl/\">x</a>");
    view.ClickLink(L"https://example.pl/");
    EXPECT_EQ(parent.hrefs, std::vector<std::wstring>{L"https://example.pl/"});
    EXPECT_EQ(view.GetHtml(), L"<a href=\"https://example.pl/\">x</a>");
}

} // namespace
