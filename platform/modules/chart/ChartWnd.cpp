#include "platform/modules/chart/ChartWnd.h"

#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/DataRequestParams.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/IntervalTranslator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartLiveFeed.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/FormulaLineSeries.h"
#include "platform/modules/chart/TAPointerLineSeries.h"
#include "platform/modules/formula/FormulaEvaluator.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/modules/indicators/TAPointerFactory.h"
#include "platform/ui/WindowStyles.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kWheelZoom = 1.25;
constexpr int kWheelNotch = 120;

}   // namespace

ChartWnd::ChartWnd(ChartConsumer& module, ChartState state, Asset asset, std::wstring name)
    : m_module(module), m_state(std::move(state)), m_asset(std::move(asset)), m_name(std::move(name))
{
    m_model.SetPeriod(BarPeriod(m_state.interval, m_state.multiplicity));
    m_model.SetChartType(m_state.chartType);
    m_model.SetBarWidth(m_state.barWidth);
    for (const ChartState::Indicator& indicator : std::exchange(m_state.indicators, {}))
        if (!AddIndicator(indicator.kind, indicator.params))
            PluginBase::LogWarning(L"Wykresy", L"ChartWnd::ChartWnd", __LINE__,
                                   L"Nieznany wskaźnik " + std::to_wstring(indicator.kind) + L" pominięty");
    for (const std::wstring& alias : std::exchange(m_state.userIndicators, {}))
        AddUserIndicator(alias);
}

bool ChartWnd::AddIndicator(int kind, const std::vector<double>& params)
{
    std::unique_ptr<TAPointer> pointer = TAPointerFactory::Create(kind, params);
    if (!pointer)
        return false;
    m_state.indicators.push_back({kind, pointer->GetParams()});
    AddSeries(std::make_shared<TAPointerLineSeries>(std::move(pointer), m_nextColor));
    return true;
}

bool ChartWnd::AddUserIndicator(const std::wstring& alias)
{
    const std::optional<ScriptFileInfo> info = OFLFasade::Instance().ScriptAlias2ScriptInfo(alias);
    FormulaProgram program;
    FormulaError error;
    if (!info || !info->IsDrawable() || !OFLFasade::Instance().LoadScript(*info, program, error)) {
        PluginBase::LogWarning(L"Wykresy", L"ChartWnd::AddUserIndicator", __LINE__,
                               L"Formuła \"" + alias + L"\" nie istnieje lub nie ma czego rysować");
        return false;
    }
    m_state.userIndicators.push_back(alias);
    AddSeries(std::make_shared<FormulaLineSeries>(alias, std::make_unique<FormulaEvaluator>(std::move(program)),
                                                  m_nextColor));
    return true;
}

void ChartWnd::AddSeries(std::shared_ptr<IChartLineSeries> series)
{
    m_nextColor += series->GetLineCount();
    m_model.AddLineSeries(std::move(series));
    if (IsWindow(GetSafeHwnd()))
        Invalidate(false);
}

ChartWnd::~ChartWnd()
{
    StopLive();
}

bool ChartWnd::CreateIn(Wnd& panelView)
{
    return Create(m_name, WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_CLIPSIBLINGS, panelView.GetClientRect(), &panelView);
}

const ChartState& ChartWnd::GetState() const
{
    m_state.barWidth = m_model.BarWidth();
    m_state.chartType = m_model.ChartType();
    return m_state;
}

IGenericModule* ChartWnd::GetModule() const { return &m_module; }

int ChartWnd::OnCreate()
{
    LoadBars();
    if (ProviderBase* provider = m_asset.GetProvider()) {
        m_feed = std::make_unique<ChartLiveFeed>();
        m_live = provider->RegisterReceiver(m_feed.get(), m_asset);
    }
    SetTimer(kLiveTimer, kLivePeriodMs);
    m_dropTarget.Register(*this, *this);
    return Wnd::OnCreate();
}

void ChartWnd::LoadBars()
{
    ProviderBase* provider = m_asset.GetProvider();
    if (!provider)
        return;
    DataRequestParams request;
    request.SetAsset(m_asset);
    request.SetInterval(m_state.interval);
    request.SetMultiplicity(m_state.multiplicity);
    request.SetDateTimes(m_state.RequestFrom(provider->GetLastTime()), {});
    std::vector<PriceBar> bars;
    if (!provider->GetBars(request, bars))
        PluginBase::LogWarning(L"Wykresy", L"ChartWnd::LoadBars", __LINE__,
                               L"Dostawca \"" + provider->GetName() + L"\" nie ma historii " + m_asset.GetShortName());
    m_model.SetBars(std::move(bars));
}

void ChartWnd::StopLive()
{
    if (m_live && m_asset.GetProvider())
        m_asset.GetProvider()->UnregisterReceiver(m_feed.get(), m_asset);
    m_live = false;
}

void ChartWnd::ShowAsset(const Asset& asset)
{
    if (asset == m_asset || !asset.GetProvider())
        return;
    StopLive();
    if (m_feed)
        m_feed->Take();
    m_asset = asset;
    m_state.provider = asset.GetProvider()->GetName();
    m_state.ticker = asset.GetShortName();
    LoadBars();
    m_live = m_feed && asset.GetProvider()->RegisterReceiver(m_feed.get(), m_asset);
    Invalidate(false);
}

bool ChartWnd::DragDropAllowed(CPoint, const DDBaseDataObject& object)
{
    return dynamic_cast<const DDDataSeriesAsset*>(&object) != nullptr;
}

bool ChartWnd::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint)
{
    const auto* dropped = dynamic_cast<const DDDataSeriesAsset*>(object.get());
    if (!dropped || !dropped->GetAsset().GetProvider())
        return false;
    ShowAsset(dropped->GetAsset());
    return true;
}

void ChartWnd::OnDestroy()
{
    KillTimer(kLiveTimer);
    m_dropTarget.Revoke();
    StopLive();
    m_module.OnChartDestroyed(this);
    Wnd::OnDestroy();
}

void ChartWnd::PostNcDestroy()
{
    delete this;
}

void ChartWnd::OnTimer(unsigned id)
{
    if (id == kLiveTimer)
        ApplyLiveTicks();
    else
        Wnd::OnTimer(id);
}

void ChartWnd::ApplyLiveTicks()
{
    if (!m_feed)
        return;
    const auto ticks = m_feed->Take();
    if (ticks.empty())
        return;
    ProviderBase* provider = m_asset.GetProvider();
    const NDateTime marketTime = provider ? provider->GetLastTime() : NDateTime{};
    bool changed = false;
    for (const ChartLiveFeed::Tick& tick : ticks)
        changed = m_model.AddTrade(tick.time.IsValid() ? tick.time : marketTime, tick.price, tick.volume) || changed;
    if (changed)
        Invalidate(false);
}

bool ChartWnd::OnEraseBkgnd(Graphics&)
{
    return true;   // the painter fills every pixel
}

std::wstring ChartWnd::Title() const
{
    std::wstring interval = IntervalTranslator::TranslateInterwalToLabel(m_state.interval);
    if (m_state.multiplicity > 1)
        interval = std::to_wstring(m_state.multiplicity) + L" × " + interval;
    return m_asset.GetShortName() + L"  ·  " + m_asset.GetLongName() + L"  ·  " + interval;
}

void ChartWnd::OnPaint(Graphics& graphics)
{
    ChartPainter::Paint(graphics, GetClientRect(), m_model, ChartPainter::Frame{Title(), m_mouse});
}

int ChartWnd::PlotWidth() const
{
    return ChartLayout::Make(GetClientRect(), m_model).PlotWidth();
}

void ChartWnd::OnMouseMove(unsigned flags, CPoint point)
{
    if (m_dragFrom) {
        m_model.Pan(point.x - m_dragFrom->x);
        m_dragFrom = point;
    }
    m_mouse = point;
    Invalidate(false);
    Wnd::OnMouseMove(flags, point);
}

void ChartWnd::OnMouseLeave()
{
    m_mouse.reset();
    Invalidate(false);
}

void ChartWnd::OnLButtonDown(unsigned, CPoint point)
{
    ForceActivate();
    m_dragFrom = point;
    SetCapture();
}

void ChartWnd::OnLButtonUp(unsigned, CPoint)
{
    if (m_dragFrom) {
        m_dragFrom.reset();
        ReleaseCapture();
    }
}

void ChartWnd::OnLButtonDblClk(unsigned, CPoint)
{
    m_model.ResetView();
    Invalidate(false);
}

bool ChartWnd::OnMouseWheel(unsigned, short delta, CPoint point)
{
    ScreenToClient(point);
    const double notches = static_cast<double>(delta) / kWheelNotch;
    m_model.Zoom(std::pow(kWheelZoom, notches), point.x, PlotWidth());
    Invalidate(false);
    return true;
}

CmdTarget* ChartWnd::GetCmdTarger() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetConsumerCmdTarget(&m_module) : nullptr;
}

void ChartWnd::ForceActivate()
{
    SetFocus();
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetModuleWndActive(this, true, false);
}
