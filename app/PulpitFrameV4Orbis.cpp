/*
 * Writes a desktop's panels to disk for this edition's main frame and builds the command targets
 * the frame routes commands through. Saving walks the tab strip, puts each panel in its own .v4s
 * file and records it as an entry in the desktop's settings node. Building the targets starts with
 * the command host, which the general and orders sheet targets then use without owning it. The
 * theme menu is installed in the same step as a static callback that points back to this frame, so
 * the destructor has to take it away again.
 */
#include "app/PulpitFrameV4Orbis.h"

#include "alerts/AlertModule.h"
#include "app/AppMediator.h"
#include "app/FrameNewsPanel.h"
#include "app/IFrameBars.h"
#include "app/Valmoro4FactoryBase.h"
#include "cloud/CloudManager.h"
#include "commands/CloudAlertCommands.h"
#include "commands/CmdTargetAlerts.h"
#include "commands/CmdTargetSessionStatistics.h"
#include "commands/CmdTargetGeneral.h"
#include "commands/CmdTargetGeneralProcessor.h"
#include "commands/FormationCmdTargetsCollection.h"
#include "commands/CmdTargetOFL.h"
#include "commands/CmdTargetOrdersSheet.h"
#include "commands/OrdersSheetCommandHost.h"
#include "orderssheet/OrdersSheetManager.h"
#include "app/DesktopFolder.h"
#include "platform/core/Settings.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/MainStylesGalleryCtrl.h"
#include "sessionstatistics/ISessionStatisticsModule.h"
#include "styles/MenuMainStyle.h"

#include <algorithm>

bool PulpitFrameV4Orbis::SaveDesktop(const std::wstring& path, Settings& node, bool embedStyles)
{
    constexpr const wchar_t* kSource = L"Valmoro 4";
    constexpr const wchar_t* kFunction = L"PulpitFrameV4Orbis::SaveDesktop";
    // Into the save's own new folder (DesktopSave): nothing is there to replace.
    const std::wstring folder = DesktopFolder::FolderOf(path);
    if (!OFiles::CreateFolders(folder)) {
        Log::WriteError(L"Nie udało się utworzyć katalogu " + folder, kSource, kFunction, __LINE__);
        return false;
    }
    // A refused name does not stop the loop: the other panels are still written and each refused
    // name gets its own log line, and only the final result turns false.
    bool namesAccepted = true;
    for (PanelFrame* panel : GetTabClient().GetItems()) {
        const std::wstring caption = panel->GetDocument().GetTitle();
        // A caption becomes a file name; a refused one fails the save.
        if (!OPath::IsSafePathComponent(caption, L".v4s")) {
            Log::WriteError(L"Nie udało się zapisać panelu: niedozwolona nazwa \"" + caption + L"\"", kSource,
                            kFunction, __LINE__);
            namesAccepted = false;
            continue;
        }
        if (!PanelFrame::SavePanel(*panel, OPath::Combine(folder, caption + L".v4s"), embedStyles)) {
            Log::WriteError(L"Nie udało się zapisać panelu", kSource, kFunction, __LINE__);
            continue;
        }
        // The entry is added only after the panel's file was written, so the node does not list a
        // panel that has no file.
        Settings& entry = node.AddUnnamed();
        entry[L"PanelName"] = caption;
        entry[L"Active"] = IsTopPanel(*panel);
        if (FrameNewsPanel::FindNewsView(panel->GetDocument()))
            entry[L"VersInfo"] = L"1";
    }
    // Without bars the key is left out altogether, rather than written as 0, which would mean an
    // expanded ribbon.
    if (GetBars())
        node[L"ShowHideRibbon"] = GetBars()->IsRibbonMinimized() ? 1 : 0;
    return namesAccepted;
}

PulpitFrameV4Orbis::~PulpitFrameV4Orbis()
{
    // The callback holds this frame's pointer, so it goes first; a menu opened later would
    // otherwise call into a destroyed frame.
    MainStylesGalleryCtrl::SetThemeMenu(nullptr);
    // Done here and not left to the base destructor, which runs only after m_commandHost and
    // m_dialogs have been destroyed.
    if (IsWindow(GetSafeHwnd()))
        DestroyWindow();
}

std::vector<std::shared_ptr<CmdTarget>> PulpitFrameV4Orbis::MakeCmdTargets()
{
    std::vector<std::shared_ptr<CmdTarget>> targets = PulpitFrame::MakeCmdTargets();
    // The mediator may be missing; the general target then gets a null processor and the sheet
    // target a null manager, but both are still made.
    const AppMediator* mediator = AppMediator::Instance();
    const auto edition = mediator ? mediator->GetFactory() : nullptr;
    // Made before the targets, since the general one takes it by reference and the sheet one
    // through the pointer its callback captures.
    m_commandHost = std::make_unique<FrameCommandHost>(*this, GetBars());
    // The pointer is handed over at this moment, so themes set on the frame afterwards would not
    // reach the host.
    m_commandHost->SetApplicationThemes(m_themes);
    auto general = std::make_shared<CmdTargetGeneral>(edition ? edition->CreateGeneralProcessor() : nullptr,
                                                      *m_commandHost, m_dialogs);
    auto alerts = std::make_shared<CmdTargetAlerts>(
        AlertModule::Instance(), std::make_shared<CloudAlertCommands>(CloudManager::Instance().GetAlertManager()),
        dynamic_cast<IRibbonFrame*>(GetBars()));
    auto* sheets = mediator ? dynamic_cast<OrdersSheetManager*>(mediator->FindModuleByName(OrdersSheetManager::kModuleName))
                            : nullptr;
    auto sheetTarget = std::make_shared<CmdTargetOrdersSheet>(std::make_shared<OrdersSheetCommandHost>(
        sheets, [host = m_commandHost.get()](const std::wstring& title, const std::shared_ptr<StyleBase>& style) {
            host->EditStyle(title, style);
        }));
    InstallThemeMenu();
    // General, alerts, the orders sheet, session statistics, the drawing
    // tools, and the formula language last.
    targets.resize(std::max<std::size_t>(targets.size(), 6));
    // Slots 0 to 4 and the last one are replaced; others keep what the base class put there. A
    // base list of 3 grows to 6 and is wholly replaced, while one of 8 keeps its own targets in
    // slots 5 and 6.
    targets.front() = std::move(general);
    targets[1] = std::move(alerts);
    targets[2] = std::move(sheetTarget);
    targets[3] = std::make_shared<CmdTargetSessionStatistics>();
    targets[4] = std::make_shared<FormationCmdTargetsCollection>();
    targets.back() = std::make_shared<CmdTargetOFL>();
    return targets;
}

// The noun is compared exactly, Polish case ending included. An unknown noun gives null, and so
// does a known one whose module or consumer is not there.
std::shared_ptr<StyleBase> PulpitFrameV4Orbis::DefaultStyleOf(const std::wstring& noun)
{
    const AppMediator* mediator = AppMediator::Instance();
    const auto fromGrid = [](const GridConsumer* consumer) { return consumer ? consumer->DefaultStyle() : nullptr; };
    if (noun == L"arkusza zleceń") {
        auto* sheets = mediator ? dynamic_cast<OrdersSheetManager*>(mediator->FindModuleByName(OrdersSheetManager::kModuleName))
                                : nullptr;
        return sheets ? sheets->GetDefaultStyle() : nullptr;
    }
    if (noun == L"ofert")
        return fromGrid(GetOffersConsumer());
    if (noun == L"szczegółów")
        return fromGrid(GetDetailsConsumer());
    if (noun == L"transakcji")
        return fromGrid(GetTransListConsumer());
    if (noun == L"monitora transakcji")
        return fromGrid(GetTransactionsMonitorConsumer());
    if (noun == L"tabeli")
        return GetTableConsumer() ? GetTableConsumer()->DefaultStyle() : nullptr;
    if (noun == L"statystyki sesji") {
        ISessionStatisticsModule* statistics = mediator ? mediator->GetSessionStatisticsModule() : nullptr;
        return statistics ? statistics->DefaultStyle() : nullptr;
    }
    return nullptr;
}

void PulpitFrameV4Orbis::InstallThemeMenu()
{
    // The active window and m_themes are read when the menu is opened, not when it is installed.
    // False tells the gallery that no menu was shown, as there is no module window to style.
    MainStylesGalleryCtrl::SetThemeMenu([this](int themeIndex, CPoint point) {
        ModuleWndBase* window = GetActiveModuleWnd();
        if (!window)
            return false;
        MenuMainStyle menu(*window, m_themes, DefaultStyleOf);
        return menu.TrackMenu(point, themeIndex);
    });
}
