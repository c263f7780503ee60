/*
 * Loads dialog templates 318 and 320 through the resource manager and checks their captions, some
 * control texts and the exact order of control ids, so a control added, dropped or moved fails the
 * test.
 */
#include "platform/res/ResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// Keeps the stored order, so one vector comparison covers count, order and values; a dialog
// without controls gives an empty vector.
std::vector<std::uint32_t> Ids(const DialogTemplate& dialog)
{
    std::vector<std::uint32_t> ids;
    for (const DialogControlTemplate& control : dialog.controls)
        ids.push_back(control.id);
    return ids;
}
} // namespace

TEST(ChooseWizardTemplatesTest, PagesHoldTheirControlsInTabOrder)
{
    const DialogTemplate* instrument = ResourceManager::Instance().LoadDialog(318);
    // Stops the test here on null, as the lines below dereference the pointer.
    ASSERT_NE(instrument, nullptr);
    EXPECT_EQ(instrument->caption, L"Wybór instrumentu");
    EXPECT_EQ(Ids(*instrument), (std::vector<std::uint32_t>{977, 978}));
    EXPECT_EQ(instrument->controls[0].text, L"Wybór instrumentu dla źródła danych:");

    const DialogTemplate* params = ResourceManager::Instance().LoadDialog(320);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->caption, L"Wybór parametrów wykresu");
    // The order is not numeric (1319 precedes 1311, 1316 precedes 1315), so neither side may be
    // sorted.
    EXPECT_EQ(Ids(*params), (std::vector<std::uint32_t>{1307, 1319, 1311, 1320, 1310, 1313, 1314, 1316, 1315, 1317,
                                                        1318, 1308, 1325, 1326, 1327, 1328, 1309, 1324, 1321, 1322,
                                                        1323}));
    // By the list above, the last control is 1323.
    const DialogControlTemplate& volume = params->controls.back();
    EXPECT_EQ(volume.text, L"Wolumenowa");
    // Matches a whole style string, so a plain "WS_VISIBLE" entry would not satisfy it.
    EXPECT_NE(std::find(volume.styles.begin(), volume.styles.end(), "!WS_VISIBLE"), volume.styles.end());
}
