/*
 * Runs the asset chooser modally under a manual clock, with a mocked mediator that offers one
 * provider of three assets in two markets. Run installs a modal hook: when DoModal calls it, the
 * test's script works the dialog, and OK or Cancel is then sent as a command. The tests pass in
 * their own sets of assets and groups and compare them after DoModal returns: rewritten after OK,
 * as they were after Cancel.
 */
#include "platform/controls/ChooseManyAssetDlg.h"

#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::NiceMock;

namespace {

Asset Make(ProviderBase* provider, const wchar_t* ticker, const wchar_t* market)
{
    Asset asset(provider, ticker, std::wstring(L"Spółka ") + ticker);
    asset.SetMarket(market);
    return asset;
}

class ChooseManyAssetDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The assets are made with the provider's address, so the list is filled here, once
        // m_provider exists. BBB and CCC share a market: three assets give two market groups.
        m_provider.m_assets = {Make(&m_provider, L"AAA", L"GPW"), Make(&m_provider, L"BBB", L"NC"),
                               Make(&m_provider, L"CCC", L"NC")};
        ON_CALL(m_mediator, GetProviders(::testing::_)).WillByDefault([this](std::vector<ProviderBase*>& providers) {
            providers.push_back(&m_provider);
            return &m_provider;
        });
        PluginBase::Init(&m_mediator);
    }
    void TearDown() override
    {
        // The hook refers to arguments of Run that are gone by now, so it is dropped before the
        // loop ends.
        m_loop.SetModalHook({});
        PluginBase::NullifyAppMediator();
    }
    // Runs the dialog; `script` works on it, then OK or Cancel ends it.
    int Run(ChooseManyAssetDlg& dialog, const std::function<void(ChooseManyAssetDlg&)>& script, unsigned end)
    {
        m_loop.SetModalHook([&](Wnd&) {
            script(dialog);
            dialog.SendMessage(WM_COMMAND, end);
            return false;
        });
        return dialog.DoModal();
    }

    UILoop m_loop{UILoop::TimeSource::Manual};
    ListProvider m_provider{L"Testowy", {}};
    NiceMock<MockAppMediator> m_mediator;
};

}   // namespace

TEST_F(ChooseManyAssetDlgTest, InstrumentsAndMarketGroupsAreAddedAndRemovedAndOkWritesThemBack)
{
    std::set<Asset> assets{m_provider.m_assets[0]};
    std::set<AssetsGroupId> groups;
    ChooseManyAssetDlg dialog(ChooseManyAssetDlg::kWithGroups, assets, groups, nullptr);
    const int result = Run(dialog, [&](ChooseManyAssetDlg& d) {
        ASSERT_EQ(d.GetGroupList().GetCount(), 2) << "GPW and NC";
        EXPECT_EQ(d.GetGroupList().GetText(1), L"NC (Testowy)");
        d.GetPage()->SetSearchText(L"CCC");
        d.AddSelected();
        // A press on the group list makes its selection the one "Dodaj" takes.
        d.GetGroupList().SetCurSel(1);
        m_loop.Dispatch({d.GetGroupList().GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0});
        d.AddSelected();
        // AAA from the start, CCC found by the search, and the NC group.
        EXPECT_EQ(d.GetChosenList().GetCount(), 3);
        d.GetChosenList().SetCurSel(0);   // AAA
        d.RemoveSelected();
    }, IDOK);
    EXPECT_EQ(result, static_cast<int>(IDOK));
    EXPECT_EQ(assets, std::set<Asset>{m_provider.m_assets[2]});
    EXPECT_EQ(groups, (std::set<AssetsGroupId>{{L"Testowy", L"NC"}}));
}

TEST_F(ChooseManyAssetDlgTest, CancelKeepsTheSetsAndInstrumentsOnlyModeHasNoGroups)
{
    std::set<Asset> assets{m_provider.m_assets[0]};
    std::set<AssetsGroupId> groups{{L"Testowy", L"GPW"}};
    ChooseManyAssetDlg dialog(ChooseManyAssetDlg::kInstrumentsOnly, assets, groups, nullptr);
    Run(dialog, [](ChooseManyAssetDlg& d) {
        EXPECT_FALSE(d.GetGroupList().IsWindowVisible());
        EXPECT_EQ(d.GetGroupList().GetCount(), 0);
        d.GetPage()->SetSearchText(L"BBB");
        d.AddSelected();
    }, IDCANCEL);
    // BBB was added inside the dialog, yet Cancel leaves the caller's set with AAA alone.
    EXPECT_EQ(assets, std::set<Asset>{m_provider.m_assets[0]});
    EXPECT_EQ(groups.size(), 1u);
}
