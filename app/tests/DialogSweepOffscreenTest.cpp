// Every dialog of the program by keys: the real program opens each the way a
// user does (menu, ribbon, key), and each is walked by KeyboardSweep: Tab
// and Shift+Tab go round its controls, the control with the keys shows it,
// its lists drop by key, show their items, move by the arrows, take the pick
// by Enter and close alone by Esc; the next Esc closes the dialog, Enter is
// its OK, and the keys go back to the window the user worked in. Every
// dialog template has its opener here or a named reason why another sweep
// holds it.
#include "app/AppMenuPages.h"
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsRules.h"
#include "app/MainFrame.h"
#include "app/QuickAddInstrumentDlg.h"
#include "app/Valmoro4App.h"
#include "alerts/AlertModule.h"
#include "alerts/AlertsInfoDlg.h"
#include "app/AppMediator.h"
#include "app/tests/CloudLoginTestSupport.h"
#include "app/tests/KeyboardSweep.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/PrintTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "cloud/CloudAlertDefinitionDlg.h"
#include "cloud/CloudAlertKindSubDlg.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudAlertPropSubDlg.h"
#include "commands/CmdTargetChart.h"
#include "commands/CmdTargetGeneral.h"
#include "commands/CmdTargetTable.h"
#include "commands/CmdTargetTransactionsMonitor.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItem.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/qt/QtTestInput.h"
#include "platform/net/CurlEasy.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UILoop.h"
#include "platform/res/EmbeddedFiles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "ribbon/CheckBoxStaticCtrl.h"
#include "ribbon/RibbonAlertsTabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Runs `body` once on the dialog that opens: the modal window, else the
// active window that is not the main one. It runs from a timer, so that a
// modal dialog's own loop runs it; a window that opens modally over the
// dialog meanwhile (a message) is answered with Esc and its text kept.
class DialogCatcher : public Wnd {
public:
    using Body = std::function<void(Wnd& dialog)>;
    using Finder = std::function<Wnd*()>;
    // `find`, when given, names the dialog instead.
    DialogCatcher(UILoop& loop, const Wnd& frame, Body body, Finder find)
        : m_loop(loop), m_frame(frame), m_body(std::move(body)), m_find(std::move(find))
    {
    }
    ~DialogCatcher() override { DestroyWindow(); }

    bool Start() { return Create(L"", 0, {0, 0, 1, 1}) && SetTimer(1, 50) != 0; }
    bool Done() const { return m_done; }
    WndHandle Dialog() const { return m_dialog; }
    // The captions of the messages that opened over the dialog.
    std::vector<std::wstring> messages;

protected:
    void OnTimer(unsigned) override
    {
        Wnd* modal = m_loop.GetModalWindow();
        if (m_running) {
            if (modal && modal->GetSafeHwnd() != m_dialog && modal->GetSafeHwnd() != m_answered) {
                m_answered = modal->GetSafeHwnd();
                messages.push_back(modal->GetWindowText());
                QtTestInput::PressKey(*modal, VK_ESCAPE);
            }
            return;
        }
        Wnd* active = QtTestInput::ActiveWindow();
        Wnd* dialog = m_find ? m_find()
                      : modal ? modal
                              : (active != &m_frame ? dynamic_cast<::Dialog*>(active) : nullptr);
        if (m_done || !dialog || !dialog->IsWindowVisible())
            return;
        m_running = true;
        m_dialog = dialog->GetSafeHwnd();
        // Set again, so that the window system's timer ticks in the loops
        // the body opens.
        SetTimer(1, 50);
        m_body(*dialog);
        m_running = false;
        m_done = true;
    }

private:
    UILoop& m_loop;
    const Wnd& m_frame;
    Body m_body;
    Finder m_find;
    bool m_running = false;
    bool m_done = false;
    WndHandle m_dialog{};
    WndHandle m_answered{};
};

// The dialog is gone, or hidden.
bool IsClosed(WndHandle dialog)
{
    Wnd* window = Wnd::FromHandle(dialog);
    return !window || !window->IsWindowVisible();
}

// The dialog's drop-down lists each show their items.
void ExpectListsShowItems(const KeyboardSweep& sweep, Wnd& dialog)
{
    for (Wnd* stop : KeyboardSweep::TabStops(dialog)) {
        auto* combo = dynamic_cast<ComboBoxCtrl*>(stop);
        if (!combo)
            continue;
        combo->SetFocus();
        sweep.Press(VK_F4);
        sweep.ExpectDroppedListShowsItems(*combo);
        sweep.Press(VK_ESCAPE);
    }
}

// The keyboard checks of one dialog, ended by Esc; `keys` is the window
// the keyboard types into.
void SweepAndEscape(QtUIHost& ui, const Wnd& keys, Wnd& dialog, const std::string& name, std::size_t least = 1)
{
    const KeyboardSweep sweep(ui, keys, name);
    std::cout << "[ NOTE     ] " << name << ": " << KeyboardSweep::TabStops(dialog).size() << " controls, "
              << KeyboardSweep::DropDownsOf(dialog).size() << " lists\n";
    sweep.ExpectTabRing(dialog, least);
    sweep.ExpectFocusMarks(dialog);
    ExpectListsShowItems(sweep, dialog);
    sweep.ExpectDropDownsByKeys(dialog);
    sweep.Press(VK_ESCAPE);
}

// Enter in the first control that is no push button presses OK: the
// default button is no "Anuluj".
void EnterOnAField(QtUIHost& ui, Wnd& dialog, const std::string& name, Wnd* field = nullptr)
{
    const KeyboardSweep sweep(ui, dialog.GetStyle() & WS_CHILD ? *dialog.GetTopLevelParent() : dialog, name);
    const std::vector<Wnd*> stops = KeyboardSweep::TabStops(dialog);
    const auto isPushButton = [](const Wnd* stop) {
        const auto* button = dynamic_cast<const ButtonCtrl*>(stop);
        return button && button->IsPushButton();
    };
    if (auto* owner = dynamic_cast<::Dialog*>(&dialog); owner && std::ranges::any_of(stops, isPushButton)) {
        const unsigned id = owner->GetDefID();
        const Wnd* button = dialog.GetDlgItem(id);
        EXPECT_TRUE(button ? button->GetWindowText() != L"Anuluj" : id == IDOK) << name << ": Enter presses no OK";
    }
    if (const auto first = std::ranges::find_if_not(stops, isPushButton); !field && first != stops.end())
        field = *first;
    if (field)
        field->SetFocus();
    sweep.Press(VK_RETURN);
}

// A dialog of the program and the templates it shows (its own and those of
// its inner panels or pages; none for a dialog laid out in code).
struct DialogEntry {
    const char* family;
    const char* name;
    std::vector<unsigned> templates;
};

const DialogEntry kDialogs[] = {
    {"shell", "Opcje", {352}},
    {"shell", "O programie", {111}},
    {"shell", "Zamknij wszystkie okna (pytanie)", {}},
    {"shell", "Ustawienia symulacji", {}},
    {"chart", "Wykres (kreator)", {318, 320}},
    {"chart", "Zakres danych", {33009}},
    {"chart", "Parametry wskaźnika", {}},
    {"alerts", "Definicja alertu", {125, 131, 134}},
    {"cloud", "Definicja alertu w Chmurze", {1465, 1466, 1467, 1468}},
    {"instruments", "Wybór instrumentów", {12410, 12400}},
    {"instruments", "Dodaj instrument", {218}},
    {"instruments", "Drukuj", {}},
};

// Templates that are no dialog of their own, each with the reason.
struct TemplateElsewhere {
    unsigned id;
    const char* reason;
};

constexpr const char* kPopup = "a popup: the popup sweep opens it";
const TemplateElsewhere kElsewhere[] = {
    {118, kPopup}, {322, kPopup}, {461, kPopup}, {476, kPopup}, {503, kPopup}, {510, kPopup}, {513, kPopup},
    {514, kPopup}, {515, kPopup}, {685, kPopup}, {869, kPopup}, {874, kPopup}, {877, kPopup}, {879, kPopup},
    {881, kPopup}, {882, kPopup}, {883, kPopup}, {884, kPopup}, {923, kPopup}, {933, kPopup}, {935, kPopup},
    {355, "a pane of the orders sheet window: its controls are the sheet's"},
    {511, "a pane of the orders sheet window: its controls are the sheet's"},
};

// Each drop-down list of the dialog dropped by a click shows its items, and
// Esc closes it alone.
void ExpectListsShowItemsByMouse(QtUIHost& ui, const KeyboardSweep& sweep, const Wnd& keys, Wnd& dialog)
{
    for (Wnd* stop : KeyboardSweep::TabStops(dialog)) {
        auto* combo = dynamic_cast<ComboBoxCtrl*>(stop);
        if (!combo)
            continue;
        CRect box = combo->GetWindowRect();
        const_cast<Wnd&>(keys).ScreenToClient(box);
        ASSERT_TRUE(QtTestInput::ClickAt(keys, {box.left + 6, (box.top + box.bottom) / 2})) << sweep.Name();
        OffscreenUI::DrainPosted(ui);
        sweep.ExpectDroppedListShowsItems(*combo);
        sweep.Press(VK_ESCAPE);
        EXPECT_FALSE(combo->GetDroppedState()) << sweep.Name() << ": " << KeyboardSweep::NameOf(combo);
        EXPECT_TRUE(dialog.IsWindowVisible()) << sweep.Name() << ": Esc closed more than the list";
    }
}

// "Parametry domyślne" of the indicators' tab, and its oscillators.
constexpr unsigned kDefaultParams = 33345;
constexpr unsigned kOscillators = 32882;

// "Dodaj" of the quote table's tab.
constexpr unsigned kInsertInstrument = 32795;

std::size_t RunningChartCount()
{
    std::size_t count = 0;
    GetChartConsumer()->ListAllRunningCharts([&](ModuleWndBase*) { ++count; });
    return count;
}

// Dialogs the program asks the window system for: not the program's own
// windows, so no sweep walks them.
const char* const kWindowSystemDialogs[] = {
    "Otwórz / Zapisz jako: the window system's file dialog (Qt's own)",
    "Kolory: the window system's colour dialog (Qt's own)",
};

class DialogSweepOffscreenTest : public SimulatedProgramFixture {
protected:
    void TearDown() override
    {
        m_run.reset();
        CurlEasy::TrustTestAuthorityForLoopback(L"");
        SimulatedProgramFixture::TearDown();
    }
    using Body = std::function<void(Wnd& dialog)>;
    using Finder = std::function<Wnd*()>;

    // The dialog of the table's entry `name` opened by `open` twice: once
    // swept by `sweep` (by default every check, ended by Esc), once ended by
    // `enter` (by default Enter in a field); each time it closes and the
    // keys come back to where they were. `find` names the dialog when it is
    // no modal or active window of its own.
    void SweepDialog(const std::string& name, const std::function<void()>& open, Body sweep = {}, Body enter = {},
                     Finder find = {})
    {
        QtUIHost& ui = m_ui.Host();
        ASSERT_TRUE(std::ranges::any_of(kDialogs, [&](const DialogEntry& entry) { return entry.name == name; }))
            << name << ": not in the table of dialogs";
        m_swept.push_back(name);
        for (const bool byEnter : {false, true}) {
            Wnd* underneath = Wnd::GetFocus();
            ASSERT_NE(underneath, nullptr) << name;
            const WndHandle underneathHandle = underneath->GetSafeHwnd();
            Body body = byEnter ? enter : sweep;
            if (!body)
                body = byEnter ? Body{[&](Wnd& dialog) { EnterOnAField(ui, dialog, name); }}
                               : Body{[&](Wnd& dialog) { SweepAndEscape(ui, KeysOf(dialog), dialog, name); }};
            DialogCatcher catcher(ui.GetLoop(), *m_run->frame, body, find);
            ASSERT_TRUE(catcher.Start());
            open();
            ASSERT_TRUE(ui.ProcessEventsUntil([&] { return catcher.Done(); }, 20s)) << name << ": never opened";
            // OK may refuse the dialog's empty fields: a message tells why.
            const bool refused = byEnter && !catcher.messages.empty();
            EXPECT_TRUE(refused || ui.ProcessEventsUntil([&] { return IsClosed(catcher.Dialog()); }, 10s))
                << name << (byEnter ? ": Enter" : ": Esc") << " leaves it open";
            if (Wnd* left = Wnd::FromHandle(catcher.Dialog()); left && left->IsWindowVisible())
                left->SendMessage(WM_CLOSE);
            for (const std::wstring& message : catcher.messages)
                std::cout << "[ NOTE     ] " << name << ": asked \"" << TextHelper::ToUtf8(message) << "\"\n";
            if (Wnd* back = Wnd::FromHandle(underneathHandle))
                KeyboardSweep(ui, *m_run->frame, name + (byEnter ? " (Enter)" : " (Esc)")).ExpectKeysBackIn(*back);
        }
    }

    // Where the keys of a dialog go: the dialog itself when it is a window
    // of its own, else the main window it lies in.
    Wnd& KeysOf(Wnd& dialog) { return dialog.GetStyle() & WS_CHILD ? *m_run->frame : dialog; }

    bool StartProgram()
    {
        m_run = std::make_unique<OffscreenProgramRun>(m_ui.Host(), m_options);
        Wnd* view = m_run->StartActive();
        if (!view)
            return false;
        // The window manager makes the main window active; offscreen
        // nothing does.
        InputState::Activate(*m_run->frame);
        view->SetFocus();
        return m_ui.Host().ProcessEventsUntil([&] { return QtTestInput::ActiveWindow() == m_run->frame.get(); }, 10s);
    }

    // Every dialog of the family was swept.
    void ExpectFamilySwept(const std::string& family)
    {
        for (const DialogEntry& entry : kDialogs)
            if (entry.family == family) {
                EXPECT_TRUE(std::ranges::find(m_swept, entry.name) != m_swept.end()) << entry.name << ": not swept";
            }
    }

    // A window of the function key, made active.
    template <class Count>
    bool OpenWithKey(unsigned key, Count count)
    {
        const auto before = count();
        m_run->frame->GetActivePanelView()->SetFocus();
        PostKeyToFocus(key);
        return m_ui.Host().ProcessEventsUntil([&] { return count() > before; }, 10s);
    }

    OffscreenUI m_ui;
    std::unique_ptr<OffscreenProgramRun> m_run;
    std::vector<std::string> m_swept;
};

} // namespace

// Every dialog template in use has its opener in the table, or the reason
// another sweep holds it; an added template fails here until it has one.
TEST(DialogSweepTableTest, EveryDialogTemplateHasAnOpenerOrAReason)
{
    std::set<unsigned> held;
    for (const DialogEntry& entry : kDialogs)
        held.insert(entry.templates.begin(), entry.templates.end());
    for (const TemplateElsewhere& elsewhere : kElsewhere) {
        EXPECT_FALSE(held.contains(elsewhere.id)) << elsewhere.id << " is swept here and " << elsewhere.reason;
        held.insert(elsewhere.id);
    }
    std::set<unsigned> templates;
    for (const EmbeddedFile& file : EmbeddedFiles::All()) {
        constexpr std::string_view kFolder = "dialogs/";
        constexpr std::string_view kSuffix = ".dlg";
        if (!file.name.starts_with(kFolder) || !file.name.ends_with(kSuffix))
            continue;
        const std::string id(file.name.substr(kFolder.size(), file.name.size() - kFolder.size() - kSuffix.size()));
        templates.insert(static_cast<unsigned>(std::stoul(id)));
    }
    ASSERT_FALSE(templates.empty());
    for (const unsigned id : templates)
        EXPECT_TRUE(held.contains(id)) << "dialog template " << id << " has no opener in the sweep";
    for (const unsigned id : held)
        EXPECT_TRUE(templates.contains(id)) << "the sweep names template " << id << ", which is gone";
    for (const char* skipped : kWindowSystemDialogs)
        std::cout << "[ SKIPPED  ] " << skipped << "\n";
}

TEST_F(DialogSweepOffscreenTest, ShellDialogs)
{
    ASSERT_TRUE(StartProgram());
    QtUIHost& ui = m_ui.Host();
    MainFrame& frame = *m_run->frame;
    SweepDialog("Opcje", [&] { ClickApplicationMenuItem(ui, frame, CmdTargetGeneral::kOptions); });
    // A picture: no control takes the keys; Esc and Enter close it.
    SweepDialog(
        "O programie", [&] { ClickApplicationMenuItem(ui, frame, Valmoro4App::kCmdAbout); },
        [&](Wnd& about) { SweepAndEscape(ui, about, about, "O programie", 0); });

    // The question's Esc answers "Nie": the table stays; Enter is "Tak".
    ASSERT_TRUE(OpenWithKey(VK_F3, [] { return GetTableConsumer()->GetTables().size(); }));
    ui.ProcessEvents(200ms);
    const Body escape = [&](Wnd& question) {
        SweepAndEscape(ui, question, question, "Zamknij wszystkie okna (pytanie)");
        EXPECT_EQ(question.GetWindowText(), OPath::GetProductName());
    };
    const Body enter = [&](Wnd& question) { KeyboardSweep(ui, question, "pytanie").Press(VK_RETURN); };
    SweepDialog(
        "Zamknij wszystkie okna (pytanie)",
        [&] { ClickRibbonControl(ui, frame, CmdTargetGeneral::kCloseAllWindows); }, escape, enter);
    EXPECT_TRUE(GetTableConsumer()->GetTables().empty()) << "Enter answers \"Tak\"";

    const auto& providers = frame.GetAppMenu().GetProviderEntries();
    ASSERT_FALSE(providers.empty());
    const unsigned settings = providers.begin()->first;
    SweepDialog("Ustawienia symulacji", [&] { frame.SendMessage(WM_COMMAND, settings); });
    ExpectFamilySwept("shell");
}

TEST_F(DialogSweepOffscreenTest, ChartDialogs)
{
    ASSERT_TRUE(StartProgram());
    QtUIHost& ui = m_ui.Host();
    MainFrame& frame = *m_run->frame;
    BLChooseAssetChartParams::SetLastChosenState(
        {EInterval(5), 1, ChooseChartParamsRules::IdRadioSessions, ectCandle, etatLinear});
    // "Wykres": its first page swept and left by Esc; then the instrument
    // typed, Enter goes on to the second page, swept, and Enter finishes.
    const Body firstPage = [&](Wnd& wizard) { SweepAndEscape(ui, wizard, wizard, "Wykres (kreator), strona 1"); };
    const Body bothPages = [&](Wnd& wizard) {
        const KeyboardSweep sweep(ui, wizard, "Wykres (kreator), strona 2");
        ASSERT_TRUE(QtTestInput::TypeTextInFocus(wizard, L"KRW"));
        sweep.Press(VK_RETURN);
        ui.ProcessEvents(200ms);
        sweep.ExpectTabRing(wizard);
        sweep.ExpectFocusMarks(wizard);
        ExpectListsShowItems(sweep, wizard);
        sweep.ExpectDropDownsByKeys(wizard);
        EnterOnAField(ui, wizard, "Wykres (kreator), strona 2");
    };
    SweepDialog("Wykres (kreator)", [&] { ClickRibbonControl(ui, frame, CmdTargetGeneral::kNewChart); }, firstPage,
                bothPages);
    ASSERT_FALSE(RunningChartCount() == 0) << "Enter on the last page makes the chart";
    ui.ProcessEvents(300ms);
    SweepDialog("Zakres danych", [&] { ClickRibbonControl(ui, frame, CmdTargetChart::kDataRange); });

    // With "Parametry domyślne" off a picked indicator asks its parameters.
    ASSERT_TRUE(ClickRibbonControl(ui, frame, kDefaultParams));
    ASSERT_FALSE(GetChartConsumer()->UseDefaultParamsForTAPointers());
    // RSI lies below the oscillators' first screen: taken as the gallery
    // takes a pick, the popup open.
    const auto pickRsi = [&] {
        ControlGallery* gallery = OpenRibbonGallery(ui, frame, kOscillators, "dialog-sweep-oscillators.png");
        ASSERT_NE(gallery, nullptr);
        for (int i = 0; i < gallery->GetItems()->GetItemCount(); ++i)
            if (gallery->GetItems()->GetItem(i)->GetData() == GalleryItem::Data(TA_RSI)) {
                gallery->SetSelectedItem(i);
                gallery->OnExecute();
                return;
            }
        FAIL() << "no RSI among the oscillators";
    };
    SweepDialog("Parametry wskaźnika", pickRsi);
    ExpectFamilySwept("chart");
}

TEST_F(DialogSweepOffscreenTest, AlertDialogs)
{
    ASSERT_TRUE(StartProgram());
    QtUIHost& ui = m_ui.Host();
    MainFrame& frame = *m_run->frame;
    SweepDialog("Definicja alertu", [&] { ClickRibbonControl(ui, frame, CmdTargetGeneral::kNewAlert); });
    ExpectFamilySwept("alerts");
}

TEST_F(DialogSweepOffscreenTest, InstrumentDialogs)
{
    ASSERT_TRUE(StartProgram());
    QtUIHost& ui = m_ui.Host();
    MainFrame& frame = *m_run->frame;
    ASSERT_TRUE(OpenWithKey(VK_F8, [] { return GetTransactionsMonitorConsumer()->GetWindows().size(); }));
    ui.ProcessEvents(200ms);
    SweepDialog("Wybór instrumentów", [&] { ClickRibbonControl(ui, frame, CmdTargetTransactionsMonitor::kManage); });

    ASSERT_TRUE(OpenWithKey(VK_F3, [] { return GetTableConsumer()->GetTables().size(); }));
    ui.ProcessEvents(200ms);
    const Finder quickAdd = [] { return static_cast<Wnd*>(QuickAddInstrumentDlg::InstanceIfMade()); };
    SweepDialog("Dodaj instrument", [&] { ClickRibbonControl(ui, frame, kInsertInstrument); }, {}, {}, quickAdd);

    // The print window over the table's panel. Its Enter is "Drukuj", which
    // would send the pages to a printer: the second opening ends by Esc too.
    const Finder print = [&frame]() -> Wnd* { return ShownPrintDialog(frame); };
    const Body escapeOnly = [&](Wnd& dialog) {
        std::cout << "[ NOTE     ] Drukuj: Enter not pressed, it prints\n";
        KeyboardSweep(ui, KeysOf(dialog), "Drukuj").Press(VK_ESCAPE);
    };
    SweepDialog("Drukuj", [&] { ClickApplicationMenuItem(ui, frame, CmdTargetGeneral::kPrint); }, {}, escapeOnly,
                print);
    ExpectFamilySwept("instruments");
}

// The cloud's alert window, edited from the alerts manager: its lists
// (condition, operator, "Zacznij od strony") dropped by key and by a click
// show their items.
TEST_F(DialogSweepOffscreenTest, CloudAlertDialog)
{
    const std::string authority = (m_root / "authority.pem").string();
    CloudTestServer server(authority, "jan", "tajne");
    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::TrustAuthority(authority));
    ASSERT_TRUE(StartProgram());
    QtUIHost& ui = m_ui.Host();
    MainFrame& frame = *m_run->frame;
    ProviderBase* provider = AppMediator::Instance()->GetCurrentProvider();
    ASSERT_NE(provider, nullptr);
    std::vector<Asset> assets;
    provider->GetAssets(assets);
    ASSERT_FALSE(assets.empty());
    server.AddDefinition("Miedź w górę", TextHelper::ToUtf8(assets[0].GetIsin()));
    ASSERT_NO_FATAL_FAILURE(CloudLoginTestSupport::EnterLogin(ui, &frame, server));
    CloudAlertManager& cloud = CloudManager::Instance().GetAlertManager();
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return cloud.GetCloudAlertsCount() == 1; }, 20s));

    // "Menadżer alertów", its row clicked, "Edytuj".
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    ASSERT_TRUE(ClickRibbonControl(ui, frame, CmdTargetGeneral::kAlertsManager));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }, 20s));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return alerts->GetAlertsListGrid().GetRowCount() == 1; }, 20s));
    auto* manager = dynamic_cast<AlertsInfoDlg*>(alerts->GetVisibleAlertsInfoDlg().get());
    ASSERT_NE(manager, nullptr);
    CRect table = manager->GetDefinedTable().GetWindowRect();
    frame.ScreenToClient(table);
    ASSERT_TRUE(QtTestInput::ClickAt(frame, {table.left + 20, table.top + 30}));
    ui.ProcessEvents(200ms);

    const Finder window = [&cloud]() -> Wnd* { return cloud.GetAlertDefinitionDialog(); };
    const Body sweepAll = [&](Wnd& dialog) {
        const KeyboardSweep sweep(ui, KeysOf(dialog), "Definicja alertu w Chmurze");
        // Both sides on and "tylko raz" off, by Space: "Zacznij od strony"
        // takes a choice too.
        CloudAlertDefinitionDlg& definition = *cloud.GetAlertDefinitionDialog();
        CloudAlertKindSubDlg& sell = definition.GetSellSubDlg();
        for (Wnd* stop : KeyboardSweep::TabStops(sell))
            if (stop->GetDlgCtrlID() == CheckBoxStaticCtrl::kCheckBoxId && !sell.IsSideChecked()) {
                stop->SetFocus();
                sweep.Press(VK_SPACE);
            }
        if (auto* once = dynamic_cast<ButtonCtrl*>(definition.GetPropSubDlg().GetDlgItem(CloudAlertPropSubDlg::kOnce));
            once && once->GetCheck() == BST_CHECKED) {
            once->SetFocus();
            sweep.Press(VK_SPACE);
        }
        ASSERT_TRUE(definition.GetPropSubDlg().GetStartSideCtrl().IsWindowEnabled());
        ExpectListsShowItemsByMouse(ui, sweep, KeysOf(dialog), dialog);
        SweepAndEscape(ui, KeysOf(dialog), dialog, "Definicja alertu w Chmurze");
    };
    // Enter in the instrument's field takes its suggestion: OK from the value.
    const Body enter = [&](Wnd& dialog) {
        CloudAlertValue& value = cloud.GetAlertDefinitionDialog()->GetBuySubDlg().GetValueCtrl();
        EnterOnAField(ui, dialog, "Definicja alertu w Chmurze", &value);
    };
    SweepDialog("Definicja alertu w Chmurze", [&] { ClickRibbonControl(ui, frame, RibbonAlertsTabs::kEditAlert); },
                sweepAll, enter, window);
    ExpectFamilySwept("cloud");
}
