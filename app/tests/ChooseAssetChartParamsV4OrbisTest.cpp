/*
 * Checks how the chooser turns a wizard run into an instrument, request parameters, range, chart
 * type and scale. Most tests pass it a callable in place of the wizard, which gets the mode and
 * the shared model, fills the model and returns a result code. Mode 0 picks an instrument, mode 1
 * sets parameters for a given one, and mode 2 does both. The last test passes no callable and
 * drives the real sheet with a key press.
 */
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseAssetChartParamsV4Orbis.h"
#include "app/ChooseChartParamsRules.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
using testing::_;
using testing::StrictMock;

// Stands for a provider; assets never call it.
ProviderBase* const kProvider = reinterpret_cast<ProviderBase*>(alignof(std::max_align_t));

// Its provider pointer is not null, which sets it apart from the instrument refused further down.
const Asset kOrlen(kProvider, L"PKNORLEN", L"Orlen");

// Finishes the wizard as its pages would: the instrument page hands over
// the instrument, the parameters page keeps its defaults.
int FinishPages(int mode, BLChooseAssetChartParams& model)
{
    // Mode 1 skips this step, as the chooser has already put the instrument into the model.
    if (mode != 1 && !model.SelectedAsset(kOrlen))
        return 0;
    if (mode != 0) {
        // The rules work on the model by reference, so what Init and Finish settle is there for
        // the chooser to collect.
        ChooseChartParamsRules rules(model);
        rules.Init();
        if (!rules.Finish())
            return 0;
    }
    return ChooseAssetChartParamsV4Orbis::kWizardFinish;
}

// The strict mock fails a test on any mediator call it did not expect, so an unforeseen error
// message or log entry shows up at once.
class ChooseAssetChartParamsV4OrbisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the remembered choice, so no test starts from what an earlier one picked.
        BLChooseAssetChartParams::SetLastChosenState({});
        PluginBase::Init(&mediator);
    }
    // Runs before the fixture's members are destroyed, so PluginBase does not keep a pointer to a
    // dead mock.
    void TearDown() override { PluginBase::NullifyAppMediator(); }

    StrictMock<MockAppMediator> mediator;
    std::shared_ptr<DataRequestParams> params;
    std::shared_ptr<ShowedRange> range;
    // Starts as none, so a later ectLine shows that the chooser wrote it.
    EChartType chartType = ectNone;
    ETimeAxisType scale = etatNone;
};
} // namespace

TEST_F(ChooseAssetChartParamsV4OrbisTest, EachSlotRunsItsModeAndCollectsTheResults)
{
    std::vector<int> modes;
    ChooseAssetChartParamsV4Orbis chooser([&](int mode, BLChooseAssetChartParams& model) {
        modes.push_back(mode);
        if (mode == 1) {
            EXPECT_EQ(*model.SelectedAsset(), kOrlen); // handed over before the pages show
        }
        return FinishPages(mode, model);
    });

    Asset asset;
    EXPECT_TRUE(chooser.ChooseAssetOnly(asset));
    EXPECT_EQ(asset, kOrlen);

    EXPECT_TRUE(chooser.ChooseParamsForAsset(kOrlen, params, range, chartType, scale));
    ASSERT_TRUE(params && range);
    EXPECT_EQ(params->GetAsset(), kOrlen);

    std::shared_ptr<Asset> chosen;
    // Emptied so that the check below sees the request of the third call, not the one left by the
    // second.
    params.reset();
    EXPECT_TRUE(chooser.ChooseAssetAndParams(chosen, params, range, chartType, scale));
    ASSERT_TRUE(chosen && params && range);
    EXPECT_EQ(*chosen, kOrlen);
    EXPECT_EQ(chartType, ectLine);
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 2}));
}

TEST_F(ChooseAssetChartParamsV4OrbisTest, RefusedRunsReturnFalse)
{
    int runs = 0;
    int answer = 2; // cancelled
    ChooseAssetChartParamsV4Orbis chooser([&](int mode, BLChooseAssetChartParams& model) {
        ++runs;
        // The model is filled completely, yet the call must fail: the returned code decides, and
        // the instrument does not reach the caller.
        FinishPages(mode, model);
        return answer;
    });
    Asset asset;
    EXPECT_FALSE(chooser.ChooseAssetOnly(asset));
    EXPECT_TRUE(asset.IsEmpty());

    // Missing outputs, an empty instrument or an unknown mode never show the wizard.
    auto someAsset = std::make_shared<Asset>(kOrlen);
    EXPECT_FALSE(chooser.ChooseAssetChartParams(2, &someAsset, nullptr, &range, &chartType, &scale));
    EXPECT_FALSE(chooser.ChooseAssetChartParams(1, nullptr, &params, &range, &chartType, &scale));
    auto empty = std::make_shared<Asset>();
    EXPECT_FALSE(chooser.ChooseAssetChartParams(1, &empty, &params, &range, &chartType, &scale));
    EXPECT_FALSE(chooser.ChooseAssetChartParams(3, &someAsset, &params, &range, &chartType, &scale));
    // Only the first call got as far as the wizard; the four refused ones left the count at 1.
    EXPECT_EQ(runs, 1);

    // Finished, but the parameters page never stored a request.
    ChooseAssetChartParamsV4Orbis noParams([](int mode, BLChooseAssetChartParams& model) {
        // In mode 2 this gives an instrument and the finish code but runs no parameter rules, so
        // the finish code alone is not enough.
        model.SelectedAsset(kOrlen);
        return mode == 0 ? 0 : ChooseAssetChartParamsV4Orbis::kWizardFinish;
    });
    std::shared_ptr<Asset> chosen;
    EXPECT_FALSE(noParams.ChooseAssetAndParams(chosen, params, range, chartType, scale));
}

TEST_F(ChooseAssetChartParamsV4OrbisTest, InstrumentWithoutProviderIsRefusedWithAnError)
{
    ChooseAssetChartParamsV4Orbis chooser(FinishPages);
    EXPECT_CALL(mediator, ShowError(std::wstring(), std::wstring(L"Nie można otworzyć wykresu dla podanego instrumentu.")));
    // Code and name equal those of kOrlen; only the provider is missing. The error is expected
    // exactly once.
    EXPECT_FALSE(chooser.ChooseParamsForAsset(Asset(nullptr, L"PKNORLEN", L"Orlen"), params, range, chartType, scale));
}

TEST_F(ChooseAssetChartParamsV4OrbisTest, ExceptionsAreLoggedAsFailures)
{
    const std::wstring function = L"ChooseAssetChartParamsV4Orbis::ChooseAssetChartParams";
    EXPECT_CALL(mediator, LogError(std::wstring(L"Valmoro 4"), function, _, std::wstring(L"zła wartość")));
    EXPECT_CALL(mediator, LogError(std::wstring(L"Valmoro 4"), function, _, std::wstring(L"szeroki")));
    EXPECT_CALL(mediator, LogError(std::wstring(L"Valmoro 4"), function, _, std::wstring(L"Nieznany wyjątek.")));
    int run = 0;
    // The return type is spelled out because the body only throws and would otherwise be deduced
    // as void.
    ChooseAssetChartParamsV4Orbis chooser([&](int, BLChooseAssetChartParams&) -> int {
        switch (run++) {
        case 0: throw std::runtime_error("zła wartość");
        case 1: throw std::wstring(L"szeroki");
        // An int carries no text, so the general message is logged. The three passes throw a
        // standard exception, a wide string and a number in turn, and each must come back as
        // false.
        default: throw 7;
        }
    });
    Asset asset;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(chooser.ChooseAssetOnly(asset));
}

TEST_F(ChooseAssetChartParamsV4OrbisTest, ParametersForAnInstrumentRunTheSheet)
{
    UILoop loop{UILoop::TimeSource::Manual};
    ChooseAssetChartParamsV4Orbis chooser;
    // The script is set up before the call, because a modal sheet returns only once it is closed;
    // Enter then confirms the defaults.
    ModalScript script(loop, {[](Wnd& modal) {
        EXPECT_EQ(modal.GetDlgItem(12325)->GetWindowText(), L"OK"); // one page
        PostKey(modal, VK_RETURN);
    }});
    EXPECT_TRUE(chooser.ChooseParamsForAsset(kOrlen, params, range, chartType, scale));
    ASSERT_TRUE(params && range);
    EXPECT_EQ(params->GetAsset(), kOrlen);
    // No page value was changed, so this is the default interval.
    EXPECT_EQ(params->GetInterval(), EInterval(1));
}
