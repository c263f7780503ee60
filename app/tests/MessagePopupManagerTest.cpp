/*
 * Checks the layout, text and lifetime of message popups on a clock that the tests move by hand.
 * Each test gets a fresh frame with a view inside it, shows popups through the manager and reads
 * the result back from the popup's items, its rich text or the manager's list. Lifetime is tested
 * by running the loop, sending mouse messages and destroying the frame.
 */
#include "app/MessagePopupManager.h"
#include "app/PopupControlEx.h"
#include "platform/kit/RichText.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

class MessagePopupManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 1000, 800}));
        ASSERT_TRUE(view.Create(L"", WS_CHILD | WS_VISIBLE, {0, 100, 1000, 780}, &frame));
    }
    // The newest popup is expected at the end of the list. The list holds pointers, so the
    // reference stays good when later calls add popups, but it must not be used once its popup has
    // closed.
    PopupControlEx& Show(const std::wstring& caption, const std::wstring& text, CPoint anchor = {998, 778})
    {
        manager.ShowPopup(&view, anchor, caption, text);
        return *manager.GetPopups().back();
    }
    static const PopupItem& TextItem(const PopupControlEx& popup) { return *popup.GetItems().at(0); }
    static const PopupItem& CloseItem(const PopupControlEx& popup) { return *popup.GetItems().at(1); }

    // Declared first, so it is destroyed last and outlives the windows and the manager.
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd frame;
    Wnd view;
    MessagePopupManager manager;
};

TEST_F(MessagePopupManagerTest, TextItemCloseButtonAndSizeFollowTheText)
{
    PopupControlEx& popup = Show(L"Informacja", L"Zapisano pulpit.");
    ASSERT_EQ(popup.GetItems().size(), 2u);
    // A short text keeps the item's own rectangle.
    EXPECT_EQ(TextItem(popup).GetRect(), (CRect{8, 12, 300, 100}));
    // The text item is 292 wide, so the button starts at 292 + 2 = 294.
    EXPECT_EQ(CloseItem(popup).GetRect(), (CRect{294, 10, 310, 26}));
    EXPECT_TRUE(CloseItem(popup).IsButton());
    EXPECT_EQ(CloseItem(popup).GetID(), PopupItem::kIdClose);
    EXPECT_EQ(CloseItem(popup).GetIconId(), MessagePopupManager::kIconClose);
    EXPECT_TRUE(popup.GetImageManager().GetIcon(MessagePopupManager::kIconClose, 16));
    // This is the item's 292 by 88 plus 20 each way. From the anchor (998, 778) it puts the top
    // left corner at 998 - 312 = 686 and 778 - 108 = 670; the view's own top of 100 is not added.
    EXPECT_EQ(popup.GetPopupSize(), (CSize{312, 108}));
    // Bottom-right corner at the anchor, owned by the frame the view lives in.
    EXPECT_EQ(popup.GetWindowRect(), (CRect{686, 670, 998, 778}));
    EXPECT_EQ(popup.GetOwner(), &frame);
    EXPECT_EQ(popup.GetTransparency(), 200);
}

TEST_F(MessagePopupManagerTest, ALongTextWidensAndHeightensThePopup)
{
    const std::wstring word(80, L'x');
    const std::wstring lines = L"1\n2\n3\n4\n5\n6\n7\n8";
    for (const std::wstring& text : {word, lines}) {
        PopupControlEx& popup = Show(L"Ostrzeżenie", text);
        const CRect item = TextItem(popup).GetRect();
        const CSize measured = TextItem(popup).GetRichText()->CalcSize(*std::make_unique<FixedPitchGraphics>(), 292);
        EXPECT_EQ(item.Width(), std::max(292, measured.cx));
        EXPECT_EQ(item.Height(), std::max(88, measured.cy));
        EXPECT_EQ(popup.GetPopupSize(), (CSize{item.Width() + 20, item.Height() + 20}));
        EXPECT_EQ(CloseItem(popup).GetRect().left, item.Width() + 2);
    }
    // The maxima in the loop would also hold if neither text outgrew the default item, so these
    // two lines prove that the long word really widens it and the eight lines really heighten it.
    EXPECT_GT(TextItem(*manager.GetPopups()[0]).GetRect().Width(), 292);
    EXPECT_GT(TextItem(*manager.GetPopups()[1]).GetRect().Height(), 88);
}

TEST_F(MessagePopupManagerTest, TwoLinesAreTwoParagraphsUnderTheBoldCaption)
{
    PopupControlEx& popup = Show(L"Błąd", L"Pierwsza linia\r\nDruga linia");
    const auto& paragraphs = TextItem(popup).GetRichText()->GetParagraphs();
    // The caption and two lines make three: "\r\n" counts as one break and leaves no empty
    // paragraph between them.
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].runs, (std::vector<RichText::Run>{{L"Błąd", true, 16}}));
    EXPECT_EQ(paragraphs[0].indentTwips, 0);
    EXPECT_EQ(paragraphs[1].runs, (std::vector<RichText::Run>{{L"Pierwsza linia", false, 16}}));
    EXPECT_EQ(paragraphs[2].runs, (std::vector<RichText::Run>{{L"Druga linia", false, 16}}));
    EXPECT_EQ(paragraphs[1].indentTwips, 144);
    EXPECT_EQ(paragraphs[2].indentTwips, 144);
}

// Caption and text are shown as typed: markup in them is never obeyed.
TEST_F(MessagePopupManagerTest, MarkupInCaptionAndTextShowsAsItIs)
{
    const std::wstring caption = L"}\\b0{\\*\\x";
    const std::wstring text = L"a\\par b}{\\li9999 c\\";
    PopupControlEx& popup = Show(caption, text);
    EXPECT_EQ(TextItem(popup).GetRichText()->GetPlainText(), caption + L"\n" + text + L"\n");
    // The indent and the end of bold are written once, before the first text line; \par carries
    // them on, so "c" needs none of its own.
    EXPECT_EQ(MessagePopupManager::BuildRichText(L"A", L"b\nc"),
              L"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045\\deflangfe1045{\\*\\generator Msftedit 5.41.15.1507;}"
              L"\\viewkind4\\uc1\\pard\\nowidctlpar\\cf1\\b\\f0\\fs16 A\\par\\pard\\nowidctlpar\\li144\\b0 b\\par c}");
}

TEST_F(MessagePopupManagerTest, CloseAllClosesEveryPopupAndEmptiesTheList)
{
    std::vector<WndHandle> windows;
    for (const wchar_t* caption : {L"1", L"2", L"3"})
        windows.push_back(Show(caption, L"tekst").GetSafeHwnd());
    ASSERT_EQ(manager.GetCount(), 3u);
    manager.CloseAll();
    EXPECT_EQ(manager.GetCount(), 0u);
    // Handles are kept instead of popup references because they can still be queried after the
    // windows are gone.
    for (WndHandle window : windows)
        EXPECT_FALSE(Wnd::IsWindow(window));
}

TEST_F(MessagePopupManagerTest, APopupLeavesTheListHoweverItCloses)
{
    Show(L"samo", L"zamyka się");
    loop.RunFor(2000ms);
    PopupControlEx& clicked = Show(L"przycisk", L"zamyka");
    Show(L"okno", L"zamknięte z oknem");
    ASSERT_EQ(manager.GetCount(), 3u);

    const CRect button = CloseItem(clicked).GetRect();
    // Press and release both land 4 pixels inside the button's corner, in the popup's client
    // coordinates.
    clicked.SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(button.left + 4, button.top + 4));
    clicked.SendMessage(WM_LBUTTONUP, 0, MakeLParam(button.left + 4, button.top + 4));
    EXPECT_EQ(manager.GetCount(), 2u);
    loop.RunFor(4100ms);   // the first one's 500 + 5000 + 500 ms are over
    // The popup left is the third, shown at 2000 ms: it is 4100 ms old, short of its own 6000.
    EXPECT_EQ(manager.GetCount(), 1u);
    frame.DestroyWindow();
    EXPECT_EQ(manager.GetCount(), 0u);
}

} // namespace
