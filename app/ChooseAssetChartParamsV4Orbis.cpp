/*
 * Runs the chooser's wizard in one of three modes and turns its outcome into a plain true or
 * false. The public methods differ only in the mode and the outputs they pass to
 * ChooseAssetChartParams, which checks the request, guards against exceptions and calls RunWizard.
 * RunWizard creates a model, lets the runner show pages over it and copies the results out after a
 * finish. The pages and RunWizard share nothing but that model.
 */
#include "app/ChooseAssetChartParamsV4Orbis.h"

#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseAssetChartParamsSheet.h"
#include "app/ChooseAssetPropertyPage.h"
#include "app/ChooseChartParamsPropertyPage.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/util/TextHelper.h"

#include <stdexcept>

namespace {
constexpr const wchar_t* kSource = L"Valmoro 4";
constexpr const wchar_t* kFunction = L"ChooseAssetChartParamsV4Orbis::ChooseAssetChartParams";

// Without a mediator the text is dropped, and the caller still gets its false answer.
void LogFailure(const std::wstring& text)
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->LogError(kSource, kFunction, __LINE__, text);
}

bool HasAllParamOutputs(std::shared_ptr<DataRequestParams>* params, std::shared_ptr<ShowedRange>* range,
                        EChartType* chartType, ETimeAxisType* timeAxisType)
{
    return params && range && chartType && timeAxisType;
}

// Mode 0 shows the instrument page, 1 the parameters page, 2 both.
int RunSheet(int mode, BLChooseAssetChartParams& model)
{
    // Both pages work on the same model, which is how the instrument picked on the first reaches
    // the second. The sheet is declared first, so the pages it points to are destroyed before it.
    ChooseAssetChartParamsSheet sheet;
    ChooseAssetPropertyPage assetPage(&model);
    ChooseChartParamsPropertyPage paramsPage(&model);
    if (mode != 1)
        sheet.AddPage(&assetPage);
    if (mode != 0)
        sheet.AddPage(&paramsPage);
    sheet.SetWizardMode();
    return sheet.DoModal();
}
} // namespace

ChooseAssetChartParamsV4Orbis::ChooseAssetChartParamsV4Orbis() : ChooseAssetChartParamsV4Orbis(RunSheet) {}

// Any callable of this shape can replace the sheet; the checks and the collecting of results stay
// the same.
ChooseAssetChartParamsV4Orbis::ChooseAssetChartParamsV4Orbis(WizardRunner runner) : m_runner(std::move(runner)) {}

bool ChooseAssetChartParamsV4Orbis::ChooseAssetAndParams(std::shared_ptr<Asset>& asset,
                                                         std::shared_ptr<DataRequestParams>& params,
                                                         std::shared_ptr<ShowedRange>& range, EChartType& chartType,
                                                         ETimeAxisType& timeAxisType)
{
    return ChooseAssetChartParams(2, &asset, &params, &range, &chartType, &timeAxisType);
}

bool ChooseAssetChartParamsV4Orbis::ChooseParamsForAsset(const Asset& asset,
                                                         std::shared_ptr<DataRequestParams>& params,
                                                         std::shared_ptr<ShowedRange>& range, EChartType& chartType,
                                                         ETimeAxisType& timeAxisType)
{
    // An instrument without a provider is turned down with a message before any wizard appears.
    if (!asset.IsProviderSet()) {
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->ShowError(L"", L"Nie można otworzyć wykresu dla podanego instrumentu.");
        return false;
    }
    // The worker takes a pointer to a changeable shared pointer, so it gets a copy and the
    // caller's constant instrument stays out of its reach.
    auto copy = std::make_shared<Asset>(asset);
    return ChooseAssetChartParams(1, &copy, &params, &range, &chartType, &timeAxisType);
}

bool ChooseAssetChartParamsV4Orbis::ChooseAssetOnly(Asset& asset)
{
    std::shared_ptr<Asset> chosen;
    if (!ChooseAssetChartParams(0, &chosen, nullptr, nullptr, nullptr, nullptr))
        return false;
    // Reached only when RunWizard found the instrument present and not empty, so the dereference
    // holds. On failure the caller's object keeps its value.
    asset = *chosen;
    return true;
}

bool ChooseAssetChartParamsV4Orbis::ChooseAssetChartParams(int mode, std::shared_ptr<Asset>* asset,
                                                           std::shared_ptr<DataRequestParams>* params,
                                                           std::shared_ptr<ShowedRange>* range,
                                                           EChartType* chartType, ETimeAxisType* timeAxisType)
{
    const bool outputs = HasAllParamOutputs(params, range, chartType, timeAxisType);
    // Mode 1 needs a filled instrument, as the wizard will not ask for one; mode 2 accepts a null
    // one, since it gets replaced. For example, mode 2 with a null `range` fails here before a
    // window opens, as does a mode other than 0, 1 or 2.
    const bool ready = (mode == 0 && asset) || (mode == 1 && asset && *asset && !(*asset)->IsEmpty() && outputs) ||
                       (mode == 2 && asset && outputs);
    if (!ready)
        return false;
    // Exceptions stop here and become a false answer. Strings are caught separately because a
    // thrown std::wstring does not derive from std::exception.
    try {
        return RunWizard(mode, asset, params, range, chartType, timeAxisType);
    } catch (const std::exception& error) {
        LogFailure(TextHelper::FromUtf8(error.what()));
    } catch (const std::wstring& text) {
        LogFailure(text);
    } catch (...) {
        LogFailure(L"Nieznany wyjątek.");
    }
    return false;
}

bool ChooseAssetChartParamsV4Orbis::RunWizard(int mode, std::shared_ptr<Asset>* asset,
                                              std::shared_ptr<DataRequestParams>* params,
                                              std::shared_ptr<ShowedRange>* range, EChartType* chartType,
                                              ETimeAxisType* timeAxisType)
{
    BLChooseAssetChartParams model;
    if (mode == 1)
        model.SelectedAsset(**asset);
    // Ending the wizard with another button returns before an output is written.
    if (m_runner(mode, model) != kWizardFinish)
        return false;
    if (mode != 1)
        *asset = model.SelectedAsset();
    if (mode == 0)
        return *asset && !(*asset)->IsEmpty();
    model.GetParams(*params, *range, *chartType, *timeAxisType);
    // The outputs are already assigned at this point, so a caller must go by the answer and not by
    // whether its pointers were filled.
    return *asset && !(*asset)->IsEmpty() && *params && *range;
}
