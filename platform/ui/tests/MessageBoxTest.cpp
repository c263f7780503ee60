/*
 * Checks the ways a MessageBox call gets its answer: from an installed hook, from a box in a modal
 * loop that the test works with keys, and from a fallback when no box can be shown. Each test
 * calls MessageBox on a visible frame and compares the button id it returns. The loop's modal hook
 * plays the user, so it has to be set before the call, which returns only once the answer is
 * there.
 */
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"

#include "DialogTestSupport.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {0, 0, 800, 600})); }
    // The message box hook is set through a free function, not on the fixture's loop, so it is
    // emptied here; otherwise one test's answer would reach the next.
    void TearDown() override { SetMessageBoxHook({}); }

    UILoop loop{UILoop::TimeSource::Manual};
    Wnd frame;
};

TEST_F(MessageBoxTest, TheHookAnswersWithoutShowing)
{
    SetMessageBoxHook([](const std::wstring& text, const std::wstring& caption, unsigned type) {
        EXPECT_EQ(text, L"Zapisać?");
        EXPECT_EQ(caption, L"Pulpit");
        EXPECT_EQ(type, MB_YESNO | MB_ICONQUESTION);
        return static_cast<int>(IDNO);
    });
    EXPECT_EQ(MessageBox(&frame, L"Zapisać?", L"Pulpit", MB_YESNO | MB_ICONQUESTION), static_cast<int>(IDNO));
    // The frame is still the only top-level window, so no box was made.
    EXPECT_TRUE(Wnd::GetTopLevelWindows().size() == 1);
}

TEST_F(MessageBoxTest, ButtonsEscapeAndTheDefaultButtonFollowTheType)
{
    struct Case {
        unsigned type;
        std::vector<unsigned> keys;
        int answer;
        std::vector<std::wstring> captions;
    };
    const Case cases[] = {
        {MB_OK, {VK_ESCAPE}, IDOK, {L"OK"}},
        {MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL, {L"OK", L"Anuluj"}},
        // Esc answers a question's "Nie", whichever button is the default.
        {MB_YESNO, {VK_ESCAPE}, IDNO, {L"&Tak", L"&Nie"}},
        // Esc does nothing without a Cancel or No button; Enter takes the default.
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {VK_ESCAPE, VK_RETURN}, IDRETRY, {L"&Przerwij", L"P&onów", L"&Ignoruj"}},
        {MB_YESNOCANCEL, {VK_TAB, VK_RETURN}, IDNO, {L"&Tak", L"&Nie", L"Anuluj"}},
        {MB_ABORTRETRYIGNORE | MB_ICONHAND, {VK_RIGHT, VK_TAB, VK_TAB, VK_RETURN}, IDIGNORE,
         {L"&Przerwij", L"P&onów", L"&Ignoruj"}},
        {MB_RETRYCANCEL, {VK_RETURN}, IDRETRY, {L"P&onów", L"Anuluj"}},
    };
    for (const Case& test : cases) {
        std::vector<std::wstring> captions;
        std::size_t next = 0;
        loop.SetModalHook([&](Wnd& box) {
            // Captions and place are read on the first round only, before a key can close the box;
            // later rounds would add the captions again.
            if (next == 0) {
                for (Wnd* child : box.GetChildren()) {
                    if (dynamic_cast<ButtonCtrl*>(child))
                        captions.push_back(child->GetWindowText());
                }
                // Centred over its parent.
                const CRect rect = box.GetWindowRect();
                // The frame spans 0 to 800, so its middle is 400; the tolerance of 1 allows for
                // halving an odd width.
                EXPECT_NEAR(rect.left + rect.Width() / 2, 400, 1);
            }
            // With the keys used up and the box still open, false tells the loop that no more
            // input will come.
            if (next == test.keys.size())
                return false;
            PostKey(box, test.keys[next++]);
            return true;
        });
        EXPECT_EQ(MessageBox(&frame, L"Tekst, który się zawija, gdy jest długi.", L"Tytuł", test.type), test.answer)
            << test.type;
        EXPECT_EQ(captions, test.captions) << test.type;
    }
}

TEST_F(MessageBoxTest, WithoutAWindowSystemNothingShowsAndTheAnswerCommitsToNothing)
{
    // No backend, no modal hook: a modal loop could only wait.
    const std::pair<unsigned, unsigned> cases[] = {
        {MB_OK, IDOK},           {MB_OKCANCEL, IDCANCEL},         {MB_YESNO | MB_ICONQUESTION, IDNO},
        {MB_YESNOCANCEL, IDCANCEL}, {MB_ABORTRETRYIGNORE, IDABORT}, {MB_RETRYCANCEL, IDCANCEL},
    };
    EXPECT_FALSE(CanShowMessageBox());
    for (const auto& [type, answer] : cases) {
        EXPECT_EQ(MessageBox(&frame, L"Usunąć?", L"Pulpit", type), static_cast<int>(answer)) << type;
        // Both must agree: Cancel where the box has one, else No, else Abort, and OK only when it
        // is the sole button.
        EXPECT_EQ(CautiousAnswer(type), static_cast<int>(answer)) << type;
    }
    EXPECT_EQ(Wnd::GetTopLevelWindows().size(), 1u);
}

} // namespace
