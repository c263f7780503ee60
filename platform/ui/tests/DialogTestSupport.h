#pragma once
#include "platform/res/DialogResource.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

// A template from its text; the test fails when it does not read.
inline DialogTemplate ParseTemplate(std::string_view text)
{
    DialogTemplate dialogTemplate;
    std::vector<std::wstring> problems;
    EXPECT_TRUE(DialogResource::Parse(text, L"test.dlg", dialogTemplate, problems));
    return dialogTemplate;
}

// Input as the window system gives it: to whichever window, routed by the
// loop to the focus (keys) or capture (mouse).
inline void PostKey(Wnd& window, unsigned key)
{
    window.PostMessage(WM_KEYDOWN, key);
    window.PostMessage(WM_KEYUP, key);
}

inline void PostText(Wnd& window, const std::wstring& text)
{
    for (wchar_t character : text)
        window.PostMessage(WM_CHAR, character);
}

// To the window holding the keyboard focus, as typing would.
inline void PostTextToFocus(const std::wstring& text)
{
    Wnd* focus = Wnd::GetFocus();
    ASSERT_NE(focus, nullptr);
    PostText(*focus, text);
}

inline void PostKeyToFocus(unsigned key)
{
    Wnd* focus = Wnd::GetFocus();
    ASSERT_NE(focus, nullptr);
    PostKey(*focus, key);
}

inline void PostClick(Wnd& window, CPoint point)
{
    window.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(point.x, point.y));
    window.PostMessage(WM_LBUTTONUP, 0, MakeLParam(point.x, point.y));
}

// Runs one step per pass of the modal loop, on the modal window.
class ModalScript {
public:
    using Step = std::function<void(Wnd& modal)>;

    ModalScript(UILoop& loop, std::vector<Step> steps) : m_steps(std::move(steps))
    {
        loop.SetModalHook([this](Wnd& modal) {
            if (m_next == m_steps.size())
                return false;
            m_steps[m_next++](modal);
            return true;
        });
    }
    bool Finished() const { return m_next == m_steps.size(); }

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};
