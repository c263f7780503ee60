/*
 * Opens, saves and lists the chart windows and runs the one inspector window that follows them. A
 * chart opened from a file and one opened from the user's choice both become a ChartState and go
 * through OpenChart, which puts the window on m_charts. That list holds plain pointers, so
 * OnChartDestroyed must take a window off it before the pointer goes stale. Saving, listing,
 * restyling and stopping work through the same list. The inspector shows the chart last under the
 * mouse or, without one, the active chart.
 */
#include "platform/v5/V5ModuleWindowState.h"
#include "platform/v5/V5Settings.h"
#include "platform/modules/chart/ChartConsumer.h"

#include "platform/core/Asset.h"
#include "platform/core/DataRequestParams.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ModuleDefaultStyle.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/ShowedRange.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/chart/ChartState.h"
#include "platform/modules/chart/ChartStrategyDataIterator.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartInspectorWnd.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/StyleChartWindow.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr const wchar_t* kSource = ChartConsumer::kModuleName;

// The instrument of a window file, from the running provider of that name.
std::optional<Asset> FindAsset(const ChartState& state)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ProviderBase* provider = mediator ? mediator->GetRunningProvider(state.provider) : nullptr;
    if (!provider)
        return std::nullopt;
    std::vector<Asset> assets;
    provider->GetAssets(assets);
    // The ticker must equal the short name exactly, and the first match wins.
    const auto found = std::ranges::find(assets, state.ticker, &Asset::GetShortName);
    return found == assets.end() ? std::nullopt : std::optional<Asset>(*found);
}

}   // namespace

ChartConsumer::ChartConsumer()
{
    SetV5ModuleName(kV5ModuleName);
    SetV5FileExtension(kV5FileExtension);
}

ChartConsumer::~ChartConsumer() = default;

std::wstring ChartConsumer::GetSaveFileFilter(bool) const
{
    return L"Pliki wykresów (*.v4c)|*.v4c||";
}

std::wstring ChartConsumer::GetWindowFileName(const ModuleWndBase* window) const
{
    return window ? window->GetWindowName() : std::wstring();
}

ChartWnd* ChartConsumer::FindChart(const Wnd* window) const
{
    // Compares addresses only and never reads through the argument, so null or another module's
    // window is simply not found.
    const auto found = std::ranges::find(m_charts, window, [](const ChartWnd* chart) { return static_cast<const Wnd*>(chart); });
    return found == m_charts.end() ? nullptr : *found;
}

bool ChartConsumer::SaveWindowToFile(Wnd* window, const std::wstring& path, int, bool)
{
    const ChartWnd* chart = FindChart(window);
    return chart && chart->GetState().SaveToFile(path);
}

bool ChartConsumer::SaveWindowToV5File(Wnd* window, const std::wstring& path, int, bool)
{
    const ChartWnd* chart = FindChart(window);
    if (!chart)
        return false;
    // The chart's state is first written to a settings node, which is then saved together with the
    // window under the V5 module name.
    Settings state;
    chart->GetState().Save(state);
    return SaveModuleWindowToV5File(path, GetV5ModuleName(), *window, state);
}

int ChartConsumer::CheckUnserializationRequestChange(int savedId) const
{
    // 0 means that no change is recorded for this id.
    const auto found = m_seriesIdChanges.find(savedId);
    return found == m_seriesIdChanges.end() ? 0 : found->second;
}

bool ChartConsumer::OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int)
{
    ChartState state;
    std::wstring error;
    // The parent is checked first, so without one the file is not read.
    if (!parentView || !state.LoadFromFile(path, error)) {
        LogError(kSource, L"ChartConsumer::OpenWindowFromFile", __LINE__,
                 L"Nie udało się otworzyć wykresu z pliku " + path + L": " + error);
        return false;
    }
    // The state names its instrument only by provider and ticker, so the chart opens only while
    // that provider is running and lists the ticker.
    const std::optional<Asset> asset = FindAsset(state);
    if (!asset) {
        LogError(kSource, L"ChartConsumer::OpenWindowFromFile", __LINE__,
                 L"Nie udało się otworzyć wykresu z pliku " + path + L": brak instrumentu \"" + state.ticker +
                     L"\" u dostawcy \"" + state.provider + L"\"");
        return false;
    }
    return OpenChart(*parentView, state, *asset) != nullptr;
}

void ChartConsumer::OpenNewChart(Wnd* parent, const Asset& asset, std::shared_ptr<DataRequestParams> params,
                                 std::shared_ptr<ShowedRange> range, EChartType chartType, ETimeAxisType timeAxisType)
{
    if (!parent || !params || !range || !asset.GetProvider())
        return;
    OpenChart(*parent,
              ChartState::FromChoice(asset.GetProvider()->GetName(), asset.GetShortName(), *params, *range, chartType,
                                     timeAxisType),
              asset);
}

ChartWnd* ChartConsumer::OpenChart(Wnd& parent, const ChartState& state, const Asset& asset)
{
    // The name is picked before the chart joins the list, so it is not compared with itself.
    auto* chart = new ChartWnd(*this, state, asset, UniqueWindowName(asset.GetShortName()));
    // Listed before creation so that OnChartDestroyed can take it off if the window dies on the
    // way. The count erased below then tells the cases apart: 0 means it is already gone, 1 means
    // it is still ours to delete.
    m_charts.push_back(chart);
    if (!chart->CreateIn(parent)) {
        // A window destroyed while it was being made left the list and
        // deleted itself; one that was never made goes here.
        if (std::erase(m_charts, chart) != 0)
            delete chart;
        LogError(kSource, L"ChartConsumer::OpenChart", __LINE__, L"Nie udało się utworzyć okna wykresu.");
        return nullptr;
    }
    chart->ForceActivate();
    return chart;
}

std::wstring ChartConsumer::UniqueWindowName(const std::wstring& ticker) const
{
    // Takes the lowest free number. With "Wykres ABC" and "Wykres ABC (3)" open, the next chart of
    // ABC becomes "Wykres ABC (2)".
    for (unsigned n = 1;; ++n) {
        std::wstring name = L"Wykres " + ticker + (n > 1 ? L" (" + std::to_wstring(n) + L")" : std::wstring());
        if (std::ranges::none_of(m_charts, [&](const ChartWnd* chart) { return chart->GetWindowName() == name; }))
            return name;
    }
}

void ChartConsumer::ListAllRunningCharts(const std::function<void(ModuleWndBase*)>& callback) const
{
    // The callback must not open or close a chart, since that would change the list during the
    // walk.
    for (ChartWnd* chart : m_charts)
        callback(chart);
}

std::shared_ptr<IStrategyDataProvidersIterator>
ChartConsumer::CreateOFLInvestStrategyDataProvidersIteartor(const std::wstring& /*name*/) const
{
    // Every chart can run any strategy: the name picks none out.
    std::vector<WndHandle> charts;
    // The active chart goes first and is skipped in the loop, so it is not listed twice. The
    // others follow in the order they were opened.
    const ChartWnd* active = ActiveObjectsContainer::GetActiveChart();
    if (active)
        charts.push_back(active->GetSafeHwnd());
    for (const ChartWnd* chart : m_charts)
        if (chart != active)
            charts.push_back(chart->GetSafeHwnd());
    return std::make_shared<ChartStrategyDataIterator>(std::move(charts));
}

void ChartConsumer::CollectWindowsData(std::vector<std::shared_ptr<DataForConnectedWindow>>& data)
{
    for (ChartWnd* chart : m_charts)
        data.push_back(chart->GetConnectedWindowData());
}

void ChartConsumer::OnChartDestroyed(ChartWnd* chart)
{
    std::erase(m_charts, chart);
    // Cleared before the inspector repaints, or InspectedChart would hand it a destroyed window.
    if (m_mouseChart == chart)
        m_mouseChart = nullptr;
    if (m_inspectorWnd)
        m_inspectorWnd->Invalidate();
}

void ChartConsumer::OnChartMouseMoved(ChartWnd* chart)
{
    m_mouseChart = chart;
}

void ChartConsumer::OnChartPainted(const ChartWnd* chart)
{
    // Paints of other charts leave the inspector alone.
    if (m_inspectorWnd && InspectedChart() == chart)
        m_inspectorWnd->Invalidate();
}

ChartWnd* ChartConsumer::InspectedChart() const
{
    // The chart last under the mouse stays inspected after the pointer leaves it, until another
    // chart takes over or it is destroyed.
    return m_mouseChart ? m_mouseChart : ActiveObjectsContainer::GetActiveChart();
}

void ChartConsumer::TurnOnInspector(bool on, Wnd* parentView)
{
    if (!on) {
        // The member is emptied before the window is destroyed, so code running during the
        // destruction already sees the inspector as off.
        if (ChartInspectorWnd* window = std::exchange(m_inspectorWnd, nullptr))
            window->DestroyWindow();
        return;
    }
    if (!parentView)
        if (IAppMediator* mediator = GetAppMediator())
            parentView = mediator->GetActivePanelView();
    // An inspector already on is moved to the view instead of a second one being made.
    if (m_inspectorWnd) {
        SetParentInspectorWindow(parentView);
        return;
    }
    if (!parentView)
        return;
    auto window = std::make_unique<ChartInspectorWnd>(*this);
    if (!window->CreateIn(*parentView)) {
        LogError(kSource, L"ChartConsumer::TurnOnInspector", __LINE__, L"Nie udało się utworzyć okna inspektora.");
        return;
    }
    // Ownership is let go only once the window exists. From here the member is a plain pointer
    // that OnInspectorDestroyed clears.
    m_inspectorWnd = window.release();
}

void ChartConsumer::SetParentInspectorWindow(Wnd* view)
{
    if (m_inspectorWnd && view)
        m_inspectorWnd->MoveToView(*view);
}

void ChartConsumer::OnInspectorDestroyed(const ChartInspectorWnd* window)
{
    // The comparison keeps the late end of an older inspector from clearing a newer one.
    if (m_inspectorWnd == window)
        m_inspectorWnd = nullptr;
}

void ChartConsumer::StopWork()
{
    // Live work of the charts stops before the base class stops its own.
    for (ChartWnd* chart : m_charts)
        chart->StopLive();
    ConsumerBase::StopWork();
}

void ChartConsumer::Release()
{
    StopWork();
}

ChartConsumer* GetChartConsumer()
{
    // Made on the first call and shared by all callers until the program exits.
    static ChartConsumer consumer;
    return &consumer;
}

std::shared_ptr<StyleBase> ChartConsumer::DefaultStyle() const
{
    // Made on first use and then kept, until SetModuleStyle puts another style in its place.
    if (!m_defaultStyle)
        m_defaultStyle = ModuleDefaultStyle::KeptOrNew(StyleChartWindow::Type,
                                                       [] { return std::make_shared<StyleChartWindow>(); });
    return m_defaultStyle;
}

int ChartConsumer::GetFirstNamedWindowStyleId() const
{
    bool own = false;
    // A named style on any chart wins over an own look, even one found earlier. Charts with own
    // look, 0 and 7 give 7; own look and 0 give OWN_STYLE_ID; only zeros give 0.
    for (const ChartWnd* chart : m_charts) {
        if (chart->HasOwnWindowLook())
            own = true;
        else if (const int id = chart->GetState().styleId; id != 0)
            return id;
    }
    return own ? StyleBase::OWN_STYLE_ID : 0;
}

void ChartConsumer::SetModuleStyle(int styleId)
{
    // A theme may name a style this installation does not have (its
    // "Domyślny"): the charts keep the default the user edited.
    const std::shared_ptr<StyleBase> found = StylesContainer::Instance().FindStyle(styleId, StyleChartWindow::Type);
    if (!found)
        return;
    m_defaultStyle = found;
    RedrawCharts();
}

bool ChartConsumer::EditPtrParams(const std::shared_ptr<PtrParams>& params, Wnd* parent)
{
    // Without an editor handed in nothing can be edited, which the caller sees as false, the same
    // as for null parameters.
    if (!params || !m_editors.pointerParams)
        return false;
    return m_editors.pointerParams(parent ? parent : ActiveObjectsContainer::GetActiveChart(), *params);
}

ActiveObjectsContainer* ChartConsumer::GetActiveObjects()
{
    // Stateless: every call finds the active chart.
    static ActiveObjectsContainer objects;
    return &objects;
}

void ChartConsumer::RedrawCharts()
{
    // Open charts are redrawn here, so a new default style shows at once.
    for (ChartWnd* chart : m_charts)
        chart->RedrawAfterLayoutMayChanged();
}

void ChartConsumer::FormationToTurnOn(FormationType type)
{
    m_formationToTurnOn = type;
}

bool ChartConsumer::FormationCommandEnabled() const
{
    return ActiveObjectsContainer::IsSelectedChart();
}

void ChartConsumer::SavePanelSettingsToV5Format(V5Settings& node) const
{
    // Switches are stored as 1 or 0, while the label setting is written as it is held.
    node["Inspector"] = IsInspectorTurnOn() ? 1 : 0;
    node["Cross"] = m_cross ? 1 : 0;
    node["Ruler"] = m_ruler ? 1 : 0;
    node["ZoomMode"] = m_zoomMode ? 1 : 0;
    node["ShowLabels"] = m_showLabels;
    node["DefaultPointerParams"] = m_defaultParams ? 1 : 0;
}
