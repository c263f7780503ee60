/*
 * Checks what DialogResource::Parse makes of a dialog's text: one complete template is compared
 * value by value, and a row of faulty ones must each be refused. The texts are written inline, so
 * the tests do not depend on the embedded files.
 */
#include "platform/res/DialogResource.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogResourceTest, ReadsTheDialogAndItsControlsInOrder)
{
    DialogTemplate dialog;
    std::vector<std::wstring> problems;
    // The edit line has two tabs in a row: an empty text field keeps the styles in their own
    // column. The static and button lines leave the styles out altogether.
    ASSERT_TRUE(DialogResource::Parse("# Zapytanie\n"
                                      "caption\tZmień nazwę\n"
                                      "size\t186\t60\n"
                                      "font\t9\tTahoma\n"
                                      "style\tWS_POPUP WS_CAPTION\n"
                                      "control\tstatic\t-1\t7\t7\t60\t8\t&Nazwa:\n"
                                      "control\tedit\t1001\t70\t5\t109\t12\t\tES_AUTOHSCROLL !WS_TABSTOP\n"
                                      "control\tbutton\t1\t75\t40\t50\t14\tOK\n",
                                      L"test.dlg", dialog, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(dialog.caption, L"Zmień nazwę");
    EXPECT_EQ(dialog.cx, 186);
    EXPECT_EQ(dialog.cy, 60);
    EXPECT_EQ(dialog.fontPoints, 9);
    EXPECT_EQ(dialog.fontFace, L"Tahoma");
    EXPECT_EQ(dialog.styles, (std::vector<std::string>{"WS_POPUP", "WS_CAPTION"}));
    // An assertion rather than an expectation, since the lines below index the three controls.
    ASSERT_EQ(dialog.controls.size(), 3u);
    // The id is written as -1 and kept in an unsigned 32-bit value, where it becomes 0xFFFFFFFF.
    EXPECT_EQ(dialog.controls[0].id, 0xFFFFFFFFu);
    EXPECT_EQ(dialog.controls[0].text, L"&Nazwa:");
    const DialogControlTemplate& edit = dialog.controls[1];
    EXPECT_EQ(edit.className, "edit");
    EXPECT_EQ(edit.id, 1001u);
    // Compared as one list, so a mix-up between position and size shows all four numbers in the
    // failure.
    EXPECT_EQ((std::vector<int>{edit.x, edit.y, edit.cx, edit.cy}), (std::vector<int>{70, 5, 109, 12}));
    // The leading '!' stays part of the style name; the parser splits at the blank and does not
    // interpret the mark.
    EXPECT_EQ(edit.styles, (std::vector<std::string>{"ES_AUTOHSCROLL", "!WS_TABSTOP"}));
    EXPECT_EQ(dialog.controls[2].text, L"OK");
    EXPECT_EQ(dialog.fontFace, L"Tahoma");
}

TEST(DialogResourceTest, AFaultyTemplateIsRefusedWhole)
{
    // From the third case on, the text opens with a valid size line, so the refusal comes from the
    // fault named beside it and not from a missing size.
    const char* const faulty[] = {
        "control\tedit\t1\t0\t0\t10\t10\n",                                   // no size
        "size\t10\t0\n",                                                      // not positive
        "size\t10\t10\nsize\t20\t20\n",                                       // repeated
        "size\t10\t10\nwidth\t5\n",                                           // unknown keyword
        "size\t10\t10\ncontrol\tedit\tx\t0\t0\t10\t10\n",                     // bad id
        "size\t10\t10\ncontrol\tedit\t1\t0\t0\t10\n",                         // short
        "size\t10\t10\ncontrol\tedit\t1\t0\t0\t10\t10\ttext\tstyles\textra\n", // long
        "size\t10\t10\nfont\t0\tArial\n",                                     // no points
    };
    for (const char* text : faulty) {
        DialogTemplate dialog;
        // A marker set beforehand: if it survives, the failed parse did not overwrite the caller's
        // caption.
        dialog.caption = L"kept";
        std::vector<std::wstring> problems;
        EXPECT_FALSE(DialogResource::Parse(text, L"bad.dlg", dialog, problems)) << text;
        EXPECT_FALSE(problems.empty()) << text;
        EXPECT_EQ(dialog.caption, L"kept") << text;
    }
}

} // namespace
