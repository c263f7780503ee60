/*
 * Surrounds an alert module with fakes so that tests can run it, worker thread included, and check
 * what comes out. The AlertsTest fixture publishes a mocked mediator, and MakeModule hands the
 * host, window, cloud, mail and sound fakes to a new module. Tests then store alerts and feed
 * values: firings land in the host's list, argument registrations in the source's counters, log
 * lines in the mediator. As the worker runs on its own, tests poll with WaitUntil, and the
 * recorded firings, registrations, mails, sounds and log lines sit behind mutexes. SetUp must run
 * before MakeModule, and MakeModule before anything that touches the module.
 */
#pragma once
#include "alerts/AlertModuleEx.h"
#include "alerts/IAlertCloudLink.h"
#include "alerts/IAlertListRow.h"
#include "alerts/IAlertMailSender.h"
#include "alerts/IAlertModuleHost.h"
#include "alerts/IAlertSoundPlayer.h"
#include "alerts/IAlertWindowFactory.h"
#include "alerts/IAlertsGridOwner.h"
#include "alerts/IAlertsManagerWindow.h"
#include "platform/controls/ITableHandler.h"
#include "platform/controls/ITableView.h"
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/GeneratedAlertInfo.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/core/tests/TestFolders.h"
#include "platform/ui/Font.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// The alerts manager window as its grid handlers see it, counting what they ask.
class FakeGridOwner : public IAlertsGridOwner {
public:
    int GetActiveTab() const override { return activeTab; }
    bool HasWindow() const override { return true; }
    const Font& GetNormalFont() const override { return font; }
    const Font& GetHighlightFont() const override { return font; }
    void UpdateRibbonCaption() override { ++captionUpdates; }
    void DeleteSelectedAlert() override { ++deletes; }
    void EditSelectedAlert() override { ++edits; }

    Font font;
    int activeTab = 0;
    int captionUpdates = 0;
    int deletes = 0;
    int edits = 0;
};

// Waits until `condition` holds (the worker thread runs on its own); false
// when it did not within a generous limit, which only a fault reaches.
inline bool WaitUntil(const std::function<bool()>& condition)
{
    // The deadline is fixed once, on a clock that changes to the system time cannot move.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition runs on the calling thread about once a millisecond and is tried before the
    // deadline is looked at, so one that already holds returns without sleeping. It may do work of
    // its own, as when a test pumps messages in it, and must take the locks its data needs.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A module that offers alert arguments: it accepts every argument of its
// name unless told to refuse, and counts registrations.
class FakeArgumentSource : public IAlertArgumentSource {
public:
    void SendArgumentValues(std::shared_ptr<AlertExprArgList>) override {}
    void ForwardArgumentEvent(const AlertExprArgDesc&) override {}
    bool IsArgumentSupported(const AlertExprArgDesc& d) override
    {
        std::lock_guard lock(mutex);
        return !unsupported.count(d);
    }
    bool RegisterArgument(const AlertExprArgDesc& d) override
    {
        std::lock_guard lock(mutex);
        // Refusal comes before the counters, so a refused registration leaves both the total and
        // the argument's balance as they were.
        if (refuseAll)
            return false;
        ++registrations;
        ++registered[d];
        return true;
    }
    void UnregisterArgument(const AlertExprArgDesc& d) override
    {
        std::lock_guard lock(mutex);
        ++unregistrations;
        // An argument not seen before starts at 0 here, so an unregistration without a
        // registration shows up as a balance of -1 instead of being lost.
        --registered[d];
    }
    // Registrations minus unregistrations of one argument.
    int Balance(const AlertExprArgDesc& d)
    {
        std::lock_guard lock(mutex);
        // Looking up an unknown argument adds it with 0, so the size of the map does not tell how
        // many arguments are registered.
        return registered[d];
    }

    std::mutex mutex;
    bool refuseAll = false;
    // Consulted by IsArgumentSupported alone: RegisterArgument still accepts an argument listed
    // here unless refuseAll is set.
    std::set<AlertExprArgDesc> unsupported;
    int registrations = 0;
    int unregistrations = 0;
    std::map<AlertExprArgDesc, int> registered;
};

// The application's services: the mocked pure operations with answers that
// the alerts need, the argument sources by name, and the log lines kept.
class AlertsTestMediator : public MockAppMediator {
public:
    // These are default answers only; a test can still set its own expectation on any of the
    // calls.
    AlertsTestMediator()
    {
        using testing::_;
        // Read through the captured pointer at the time of the call, so a test may change
        // editionCode after the mediator is built.
        ON_CALL(*this, GetEditionCode()).WillByDefault([this] { return editionCode; });
        ON_CALL(*this, GetAppName()).WillByDefault(testing::Return(L"Valmoro4"));
        // The path is worked out anew on each call and its folder created at once, so a caller can
        // open a file there without preparing anything.
        ON_CALL(*this, GetUserAppDataPath(_)).WillByDefault([](const std::wstring& sub) {
            const auto path = OPath::Combine(OPath::GetProductAppDataFolder(true), sub);
            std::filesystem::create_directories(OPath::ToFsPath(path));
            return path;
        });
        ON_CALL(*this, LogError(_, _, _, _))
            .WillByDefault([this](const std::wstring&, const std::wstring& function, int, const std::wstring& text) {
                // The function name is put in front of the text, so CountErrors can look for
                // either; the first and third arguments are dropped.
                Keep(errors, function + L": " + text);
            });
        ON_CALL(*this, LogInfo(_, _, _, _))
            .WillByDefault([this](const std::wstring&, const std::wstring&, int, const std::wstring& text) {
                Keep(infos, text);
            });
    }

    IAlertArgumentSource* GetAlertArgumentSource(const std::wstring& moduleName) const override
    {
        // The map is read without a lock, so sources belong in it before another thread can ask
        // for one. An unknown name gives null.
        const auto found = sources.find(moduleName);
        return found == sources.end() ? nullptr : found->second;
    }

    std::vector<std::wstring> Errors()
    {
        // A copy is returned, so the lock is free again while the caller goes through the lines.
        std::lock_guard lock(logMutex);
        return errors;
    }
    std::vector<std::wstring> Infos()
    {
        std::lock_guard lock(logMutex);
        return infos;
    }
    int CountErrors(const std::wstring& part)
    {
        // Errors() takes and releases logMutex itself; holding it here as well would deadlock,
        // since the mutex is not recursive. Lines are counted, not occurrences: a line with the
        // text twice adds 1.
        const auto lines = Errors();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::wstring& l) { return l.find(part) != std::wstring::npos; }));
    }

    int editionCode = 11;
    std::map<std::wstring, IAlertArgumentSource*> sources;

private:
    // The caller passes errors or infos by reference before the lock is taken; the lists are
    // touched only under it.
    void Keep(std::vector<std::wstring>& lines, const std::wstring& line)
    {
        std::lock_guard lock(logMutex);
        lines.push_back(line);
    }
    std::mutex logMutex;
    std::vector<std::wstring> errors;
    std::vector<std::wstring> infos;
};

// The application side of the module: display plug-ins and the main frame.
class FakeAlertHost : public IAlertModuleHost {
public:
    void NotifyAlertGenerated(const GeneratedAlertInfo& info) override
    {
        std::lock_guard lock(mutex);
        generated.push_back(info);
    }
    bool PostToMainFrame(unsigned message) override
    {
        std::lock_guard lock(mutex);
        // Recorded even when there is no frame, so PostedCount counts attempts: with frameExists
        // false a post returns false and still adds 1. Tests use this to see that a message was
        // tried and turned down.
        posted.push_back(message);
        return frameExists;
    }
    std::size_t GeneratedCount()
    {
        // Takes the mutex itself, so a test already holding it to walk through the firings must
        // use generated.size() instead.
        std::lock_guard lock(mutex);
        return generated.size();
    }
    int PostedCount(unsigned message)
    {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count(posted.begin(), posted.end(), message));
    }

    std::mutex mutex;
    bool frameExists = true;
    std::vector<GeneratedAlertInfo> generated;
    std::vector<unsigned> posted;
};

// Keeps mails in memory in the order sent. The mutex covers the list of mails, not the connection
// settings or the stopped flag.
struct FakeMailSender : IAlertMailSender {
    struct Mail {
        std::wstring recipient, subject, body;
    };
    void SetupSender(const std::wstring& h, const std::wstring& u, const std::wstring& p, int po, bool s, bool st) override
    {
        host = h;
        user = u;
        password = p;
        port = po;
        ssl = s;
        starttls = st;
    }
    void Send(const std::wstring& r, const std::wstring& s, const std::wstring& b) override
    {
        std::lock_guard lock(mutex);
        // Filled by position, so the order of Mail's members has to stay recipient, subject, body.
        mails.push_back({r, s, b});
    }
    // Only raises the flag: a mail sent afterwards is still recorded, which lets a test notice it.
    void Stop() override { stopped = true; }

    std::mutex mutex;
    std::vector<Mail> mails;
    std::wstring host, user, password;
    int port = 0;
    bool ssl = false, starttls = false, stopped = false;
};

// Records the side passed to each Play, in call order; Stop leaves the record alone.
struct FakeSoundPlayer : IAlertSoundPlayer {
    void Play(int side) override
    {
        std::lock_guard lock(mutex);
        sides.push_back(side);
    }
    void Stop() override {}
    std::mutex mutex;
    std::vector<int> sides;
};

// A table as the models see it: the item data of its lines, in order.
class FakeTableHandler : public ITableHandler {
public:
    int DrawRow(Graphics&, int, const CRect&) override { return 0; }
    void SetTable(ITableView*) override {}
    int OnKey(int) override { return -1; }
    void OnClick(int, CPoint) override {}
    int GetCurrentRow() override { return currentRow; }
    void OnPaintStart() override {}
    void SetFocused(bool f) override { focused = f; }
    bool IsFocused() override { return focused; }
    int GetRowHeight(int) override { return 0; }
    void SetCurrentRow(int row, bool) override { currentRow = row; }
    bool NeedsRedraw() override { return needsRedraw; }
    // Nothing in the fake lowers the flag again, so a test that wants to see a second request must
    // reset it first.
    void SetNeedsRedraw() override { needsRedraw = true; }
    int GetColumnWidthNeeded(int) override { return 0; }
    void OnItemsChanged() override {}

    bool focused = false;
    bool needsRedraw = false;
    int currentRow = -1;
};

// Holds the item data itself as its lines: a line number is an index into items. No drawing, sizes
// or scrolling are modelled.
class FakeTableView : public ITableView {
public:
    int AddColumn(const std::wstring& title, int) override
    {
        columns.push_back(title);
        // The new column's index, 0 for the first; GetColumnId gives the same number back, so ids
        // and positions agree.
        return static_cast<int>(columns.size()) - 1;
    }
    void RebuildHeader(const std::vector<TableColumnDescription>&) override {}
    void LockColumns(bool) override {}
    int GetColumnCount() const override { return static_cast<int>(columns.size()); }
    int GetColumnId(int index) const override { return index; }
    int GetColumnWidth(int) const override { return 0; }
    void SetColumnWidth(int, int, bool) override {}
    void AddItem(TableItemData data) override { items.push_back(data); }
    // The position must lie between 0 and the item count; the count itself appends.
    void InsertItem(TableItemData data, int position) override { items.insert(items.begin() + position, data); }
    void DeleteItem(TableItemData data) override { std::erase(items, data); }
    void DeleteItems(const std::set<TableItemData>& data) override
    {
        std::erase_if(items, [&](TableItemData d) { return data.count(d) > 0; });
    }
    void DeleteAllItems() override { items.clear(); }
    // A line out of range throws, a negative one too, since it turns into a huge index.
    TableItemData GetItemData(int line) const override { return items.at(static_cast<std::size_t>(line)); }
    int GetItemCount() const override { return static_cast<int>(items.size()); }
    int GetSelectedItem() const override { return selected; }
    void SelectItem(int line, bool) override { selected = line; }
    // The interface wants a changeable handler from a const method, hence the cast. The view owns
    // the handler, so the pointer lasts only as long as the view.
    ITableHandler* GetHandler() const override { return const_cast<FakeTableHandler*>(&handler); }
    int GetItemHeight(int) const override { return 0; }
    void SetItemHeight(int, int) override {}
    int GetAllItemsHeight() const override { return 0; }
    int GetListCtrlHeight() const override { return 0; }
    void UpdateVScroll() override {}
    void ShowScrollbar(bool) override {}
    void InvalidateView(bool) override { ++invalidated; }

    template <typename Row>
    const Row* RowAt(int line) const
    {
        // The cast neither checks nor adjusts the pointer, so Row must be the very type whose
        // address was stored as item data; naming a derived or sibling class here could read the
        // wrong memory.
        return reinterpret_cast<const Row*>(GetItemData(line));
    }

    std::vector<std::wstring> columns;
    std::vector<TableItemData> items;
    int selected = -1;
    int invalidated = 0;
    FakeTableHandler handler;
};

// The alerts manager window: its selection and tab, and the two grids it
// attaches to the module's models.
class FakeManagerWindow : public IAlertsManagerWindow {
public:
    int GetSelectedAlertRow() const override { return selectedRow; }
    bool IsDefinedAlertsTabActive() const override { return definedTab; }
    bool HasWindow() const override { return true; }
    bool IsVisible() const override { return visible; }
    void Show(bool show) override { visible = show; }
    // The window's own address serves as a non-null handle. It does not point to a real Wnd, so it
    // may be compared or passed on but not used as one.
    Wnd* GetWnd() const override { return reinterpret_cast<Wnd*>(const_cast<FakeManagerWindow*>(this)); }
    void SaveState(Settings&) const override {}
    void SaveV5State(V5Settings&) const override {}
    void LoadState(const Settings&, int) override {}
    void Destroy() override {}
    void SelectDefinedAlertRow(const std::wstring& name, int kind) override
    {
        for (int line = 0; line < listView.GetItemCount(); ++line) {
            const auto* row = listView.RowAt<IAlertListRow>(line);
            // Both kind and name must match, so a cloud row and another kind of row with the same
            // name are told apart. The first match wins, and without one the selection stays.
            if (row->GetKind() == kind && row->GetCellText(0) == name) {
                // The window and its grid each keep a selection; they are set together so that
                // both report the same row.
                selectedRow = listView.selected = line;
                return;
            }
        }
    }

    int selectedRow = -1;
    bool definedTab = true;
    bool visible = false;
    FakeTableView listView;
    FakeTableView historyView;
};

class FakeWindowFactory : public IAlertWindowFactory {
public:
    std::shared_ptr<IAlertDefinitionWindow> CreateDefinitionWindow(Wnd*) override { return definition; }
    std::shared_ptr<IAlertsManagerWindow> CreateManagerWindow(Wnd*) override
    {
        // Connects the grids to the module's models, which needs the module pointer that
        // MakeModule sets once the module is built. A test can clear manager to have no window
        // created.
        if (manager && module) {
            module->GetAlertsListGrid().SetAndInitGridView(&manager->listView);
            module->GetAlertsHistory().SetAndInitGridView(&manager->historyView);
        }
        return manager;
    }

    AlertModule* module = nullptr;
    // Null until a test supplies a window, so by default creating a definition window yields
    // nothing.
    std::shared_ptr<IAlertDefinitionWindow> definition;
    std::shared_ptr<FakeManagerWindow> manager = std::make_shared<FakeManagerWindow>();
};

// A cloud definition's row in the defined-alerts grid.
class FakeCloudRow : public IAlertListRow {
public:
    FakeCloudRow(int id, std::wstring name) : m_id(id), m_name(std::move(name)) {}
    std::wstring GetCellText(int column) const override { return column == 0 ? m_name : L""; }
    void Refresh() override {}
    int GetAlertId() const override { return m_id; }
    bool IsEditable() const override { return true; }
    bool IsActive() const override { return true; }
    int GetKind() const override { return kCloud; }

private:
    int m_id;
    std::wstring m_name;
};

class FakeCloudLink : public IAlertCloudLink {
public:
    std::optional<CloudAlert> FindAlert(int serverId) const override
    {
        for (const auto& a : alerts)
            if (a.serverId == serverId)
                return a;
        return std::nullopt;
    }
    std::optional<CloudAlert> FindAlert(const std::wstring& name) const override
    {
        for (const auto& a : alerts)
            if (a.name == name)
                return a;
        return std::nullopt;
    }
    // Only notes the id: the alert stays in alerts and its row in rows, so FindAlert keeps finding
    // it until the test removes it.
    void DeleteAlert(int serverId) override { deleted.push_back(serverId); }
    // The list is copied but the rows are shared, so a caller holds the same row objects as the
    // test.
    std::vector<std::shared_ptr<IAlertListRow>> MakeAlertRows() const override { return rows; }
    void EditAlert(int serverId) override { edited.push_back(serverId); }
    void ClearReceivedEvents() override { ++eventsCleared; }

    std::vector<CloudAlert> alerts;
    std::vector<std::shared_ptr<IAlertListRow>> rows;
    std::vector<int> deleted;
    std::vector<int> edited;
    int eventsCleared = 0;
};

// A fresh user folder, the services published, a source named "Tabela" and
// a module with fake surroundings, for each test.
class AlertsTest : public TestFolders {
protected:
    void SetUp() override
    {
        // Folders come first, and the source is in the map before Init publishes the mediator. No
        // module is made here, so a test can still adjust the fakes before calling MakeModule.
        TestFolders::SetUp();
        mediator.sources[L"Tabela"] = &source;
        PluginBase::Init(&mediator);
    }
    void TearDown() override
    {
        // The module goes first, while the mediator is still published and the user folder still
        // set up, so whatever its shutdown needs from them is there.
        module.reset();
        PluginBase::NullifyAppMediator();
        TestFolders::TearDown();
    }

    AlertModuleEx& MakeModule()
    {
        AlertModuleSeams seams;
        // The host is passed as a plain pointer to a fixture member, so it has to outlive the
        // module; the other fakes are shared.
        seams.host = &host;
        seams.windows = windows;
        seams.cloud = cloud;
        seams.mailSender = mail;
        seams.soundPlayer = sound;
        // On a second call the new module is built before the old one is destroyed, so for a
        // moment both use the same fakes.
        module = std::make_unique<AlertModuleEx>(seams);
        windows->module = module.get();
        return *module;
    }

    static AlertExprArgDesc Arg(unsigned id, const std::wstring& name = L"KGHM")
    {
        AlertExprArgDesc d(L"Tabela", id, name, L"Kurs");
        // The property number follows from the id: Arg(1) gets 101, Arg(2) gets 102. Calls with
        // the same id and name build equal descriptors, so tests can call Arg again instead of
        // keeping one.
        d.SetSeriesBasedArgumentSourceID(id, DSProp(static_cast<int>(id) + 100, L"Kurs"));
        return d;
    }

    // "argument > 0" on the buy side, stored in the module: it fires when the
    // value turns positive.
    std::shared_ptr<BLAlert> StorePositiveAlert(const std::wstring& name, const AlertExprArgDesc& argument,
                                                bool associated)
    {
        auto alert = std::make_shared<BLAlert>();
        alert->GetProps().Name = name;
        alert->GetBuySide().SetEnabled(true);
        auto& e = alert->GetBuySide().AddExpression(0);
        // Only the left operand is filled in and the right one marked as a constant; the
        // comparison and the 0 come from a new expression's defaults.
        e.SetOperandArg(argument, SimpleExpr::Left);
        e.GetConstant(SimpleExpr::Right).SetConstant(true);
        // Set before storing. An associated argument counts as a use of its own, so an alert with
        // the same argument in both places gives a UseCount of 2.
        if (associated)
            alert->SetAssociatedArg(argument);
        module->StoreAlert(alert);
        // The caller shares the alert. An alert object that is still held can keep its arguments
        // in use, so release it before checking that uses were given back.
        return alert;
    }

    ArgumentsListManager& Registry() { return module->GetArgumentsList(); }
    // The uses of an argument; 0 when it is not registered.
    int UseCount(const AlertExprArgDesc& d)
    {
        const auto argument = Registry().Find(d);
        // 0 covers an argument whose last use is gone, as it is then no longer in the registry;
        // use Find to check the entry itself.
        return argument ? argument->InstanceCount() : 0;
    }

    // NiceMock keeps calls without an expectation from printing warnings.
    testing::NiceMock<AlertsTestMediator> mediator;
    FakeArgumentSource source;
    FakeAlertHost host;
    std::shared_ptr<FakeWindowFactory> windows = std::make_shared<FakeWindowFactory>();
    std::shared_ptr<FakeCloudLink> cloud = std::make_shared<FakeCloudLink>();
    std::shared_ptr<FakeMailSender> mail = std::make_shared<FakeMailSender>();
    std::shared_ptr<FakeSoundPlayer> sound = std::make_shared<FakeSoundPlayer>();
    // Declared last and so destroyed first: the fakes above outlive the module even if TearDown
    // did not reset it.
    std::unique_ptr<AlertModuleEx> module;
};
