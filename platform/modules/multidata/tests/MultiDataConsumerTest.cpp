/*
 * Takes one window through its whole life against a stub provider and a mediator whose current
 * instrument the test sets. The steps depend on each other: the window is opened on AB, switched
 * to ABCD, saved and destroyed, and the file must then bring ABCD back.
 */
#include "platform/modules/multidata/MultiDataConsumer.h"

#include "platform/core/CurrentState.h"
#include "platform/core/DSProp.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/multidata/MultiDataWnd.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::NiceMock;
using ::testing::Pair;
using ::testing::Return;

namespace {

// Every instrument's last price is its ticker's length, with its time and a text value beside.
class StateProvider : public ListProvider {
public:
    using ListProvider::ListProvider;
    bool GetCurrentState(const Asset& asset, CurrentState& state) const override
    {
        // Each value takes another path through the window's formatting: a time sent as an OLE
        // date, a number with two decimals and a plain text. The price makes instruments tell
        // apart: AB gives 2,00 and ABCD gives 4,00.
        state.Set(DSProp(1, L"Czas", 0), ValueCS(NDateTime(2026, 12, 15, 10, 5, 30).ToOleDateTime().GetDays()));
        state.Set(DSProp(2, L"Kurs", 2), ValueCS(static_cast<double>(asset.GetShortName().size())));
        state.Set(DSProp(90, L"Faza", 0), ValueCS(std::wstring(L"Notowania ciągłe")));
        return true;
    }
};

// The mediator's current instrument is the test's.
class CurrentAssetMediator : public MockAppMediator {
public:
    std::shared_ptr<Asset> GetCurrentAsset() const override { return current; }
    std::shared_ptr<Asset> current;
};

}   // namespace

TEST(MultiDataConsumerTest, AWindowShowsTheCurrentInstrumentsValuesFollowsItAndComesBackFromItsFile)
{
    const std::filesystem::path folder = UniqueTestFolder("multi-data");
    std::filesystem::create_directories(folder);
    StateProvider provider(L"Testowy", {});
    provider.m_assets = {Asset(&provider, L"AB", L"Spółka AB"), Asset(&provider, L"ABCD", L"Spółka ABCD")};
    NiceMock<CurrentAssetMediator> mediator;
    // A reference, so that assigning to it changes what the mediator returns from then on.
    std::shared_ptr<Asset>& current = mediator.current;
    current = std::make_shared<Asset>(provider.m_assets[0]);
    ON_CALL(mediator, GetRunningProvider(std::wstring(L"Testowy"))).WillByDefault(Return(&provider));
    PluginBase::Init(&mediator);
    Wnd panel;
    ASSERT_TRUE(panel.Create(L"", WS_VISIBLE, {0, 0, 600, 400}));
    MultiDataConsumer consumer;

    consumer.ShowNewMultiDataWindow(&panel, L"", 0);
    ASSERT_EQ(consumer.GetWindows().size(), 1u);
    MultiDataWnd& window = *consumer.GetWindows()[0];
    EXPECT_EQ(window.GetWindowName(), L"Dane wiązane");
    EXPECT_THAT(window.GetLines(), ElementsAre(Pair(L"Instrument", L"AB"), Pair(L"Czas", L"2026-12-15 10:05:30"),
                                               Pair(L"Kurs", L"2,00"), Pair(L"Faza", L"Notowania ciągłe")));
    current = std::make_shared<Asset>(provider.m_assets[1]);
    window.Refresh();
    EXPECT_EQ(window.GetLines()[2].second, L"4,00");

    const std::wstring file = OPath::FromFsPath(folder / "dane.v4md");
    ASSERT_TRUE(consumer.SaveWindowToFile(&window, file, 0, false));
    // The window deletes itself here, so the reference to it must not be used below.
    window.DestroyWindow();
    EXPECT_TRUE(consumer.GetWindows().empty());
    // Without a current instrument Refresh cannot replace the window's own, so ABCD below can only
    // come from the file.
    current.reset();
    ASSERT_TRUE(consumer.OpenWindowFromFile(&panel, file, 1));
    ASSERT_EQ(consumer.GetWindows().size(), 1u);
    EXPECT_EQ(consumer.GetWindows()[0]->GetAsset().GetShortName(), L"ABCD");

    // Destroyed while the consumer still exists, because the child window reports its end to it.
    panel.DestroyWindow();
    PluginBase::NullifyAppMediator();
    std::filesystem::remove_all(folder);
}
