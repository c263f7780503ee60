/*
 * Checks the window-name rule against the path rule it must agree with: a name is accepted exactly
 * when it stays a valid path component with the reserved bytes added, and a refusal carries a
 * message while an acceptance has none.
 */
#include "platform/controls/CtrlsTools.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <string>

TEST(CtrlsTools, WindowTextFollowsThePathComponentRule)
{
    // Each a is one byte, so this name fills the limit exactly and one more letter passes it.
    const std::wstring longest(OPath::kMaxComponentBytes - CtrlsTools::kReservedNameBytes, L'a');
    const std::wstring texts[] = {L"Notowania", L"Łódź – sesja", L"  ", L"..", L"", L"a/b", L"a\\b", L"a\tb",
                                  L"a\u0085", std::wstring(1, wchar_t(0xDC00)), longest, longest + L"a"};
    for (const std::wstring& text : texts) {
        const auto check = CtrlsTools::IsAppropriateWindowText(text);
        const bool safe = OPath::IsSafePathComponent(text, std::wstring(CtrlsTools::kReservedNameBytes, L'x'));
        EXPECT_EQ(check.statusId, safe ? CtrlsTools::WindowTextAcceptable : CtrlsTools::WindowTextNotAcceptable)
            << text.size();
        EXPECT_EQ(check.statusText.empty(), safe) << text.size();
    }
    EXPECT_EQ(CtrlsTools::IsAppropriateWindowText(longest).statusId, CtrlsTools::WindowTextAcceptable);
    EXPECT_EQ(CtrlsTools::IsAppropriateWindowText(longest + L"a").statusId, CtrlsTools::WindowTextNotAcceptable);
}

TEST(CtrlsTools, AcceptedNameStillFitsWhenSavedWithSuffixAndEnding)
{
    const std::wstring name(118, L'ż');   // 236 bytes
    ASSERT_EQ(CtrlsTools::IsAppropriateWindowText(name).statusId, CtrlsTools::WindowTextAcceptable);
    EXPECT_TRUE(OPath::IsSafePathComponent(name + L" (999)", L".v4s"));
    // Each ż takes two bytes in UTF-8, so two more make 240 bytes, over what the reserve leaves.
    EXPECT_EQ(CtrlsTools::IsAppropriateWindowText(name + L"żż").statusText, L"Nazwa jest za długa. Skróć ją.");
    EXPECT_EQ(CtrlsTools::IsAppropriateWindowText(L"a/b").statusText, L"Nazwa nie może zawierać znaków „/” ani „\\”.");
}
