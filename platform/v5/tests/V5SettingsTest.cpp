/*
 * Builds a tree through V5Settings and the same tree directly through Settings, then compares them
 * twice: in memory, and after saving and loading the file. That way a wrong name conversion is
 * told apart from a fault in saving or loading.
 */
#include "platform/v5/V5Settings.h"

#include "platform/core/tests/TestFolders.h"

#include <gtest/gtest.h>

class V5SettingsTest : public TestFolders {};

TEST_F(V5SettingsTest, WritesTheTreeThatSettingsReadsBackWithWideNames)
{
    V5Settings tree;
    V5Settings& desktop = tree["Desktop"];
    EXPECT_EQ(&tree["Desktop"], &desktop);   // one wrapper per child
    V5Settings& panel = desktop.AddUnnamed();
    // The literal is split because the c that follows would otherwise be read as another digit of
    // the hex escape.
    panel["PanelName"] = std::string("Notowania \xC5\x82\xC4\x85" "cznie");
    panel["Active"] = 1u;
    desktop.AddUnnamed()["PanelName"] = L"Wykres";
    tree["ModulesStates"]["Pa\xC5\x84stwo"]["BorderVal"] = 2.5f;
    // The cast picks the const char* overload, which turns null into empty text.
    tree["ModulesStates"]["Empty"] = static_cast<const char*>(nullptr);
    ASSERT_TRUE(tree.SaveToFile(Path(L"session.v5"), "LastSession"));

    Settings expected;
    Settings& first = expected[L"Desktop"].AddUnnamed();
    first[L"PanelName"] = L"Notowania łącznie";
    first[L"Active"] = 1u;
    expected[L"Desktop"].AddUnnamed()[L"PanelName"] = L"Wykres";
    expected[L"ModulesStates"][L"Państwo"][L"BorderVal"] = 2.5f;
    expected[L"ModulesStates"][L"Empty"] = L"";
    EXPECT_TRUE(tree.GetSettings() == expected);

    Settings loaded;
    ASSERT_TRUE(loaded.LoadFromFile(Path(L"session.v5"), L"LastSession"));
    EXPECT_TRUE(loaded == expected);
    // The folder does not exist, so saving has to report failure.
    EXPECT_FALSE(tree.SaveToFile(Path(L"missing/session.v5"), L"LastSession"));
}
