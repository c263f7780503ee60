/*
 * Checks the list of defined alerts: numbering and replacing them, linking them to the arguments
 * they use, running them on new values, logging, and saving and loading. The fixture makes a new
 * module for each test; Alert builds an alert without an id, which it gets when it is stored, and
 * Users looks back from an argument to the alerts linked with it. Some tests work on the list
 * directly, others go through the module so that its effects on the host, the data source and the
 * mediator can be seen too. Tests of loading clear the state before reading it back, so that
 * whatever is found afterwards comes from the saved node.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/AlertsListManager.h"
#include "platform/core/AlertExprArgList.h"
#include "platform/core/Settings.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

class AlertsListManagerTest : public AlertsTest {
protected:
    void SetUp() override
    {
        // An override replaces the base's SetUp, so it has to be called here, and first, because
        // MakeModule builds on what it prepares.
        AlertsTest::SetUp();
        MakeModule();
    }
    AlertsListManager& List() { return module->GetAlertsList(); }

    // Every id adds one condition "argument > 0" to its side, so any positive value fulfils it. An
    // id given twice makes two conditions on the same argument, and a side without ids is not
    // switched on here.
    static std::shared_ptr<BLAlert> Alert(const std::wstring& name, std::initializer_list<unsigned> sellArgs,
                                          std::initializer_list<unsigned> buyArgs = {})
    {
        auto alert = std::make_shared<BLAlert>();
        alert->GetProps().Name = name;
        const auto add = [](BLDirectAlert& side, unsigned id) {
            side.SetEnabled(true);
            // Using the count as the position appends, so the conditions stand in the order of the
            // ids.
            auto& e = side.AddExpression(side.GetExpressionsCount());
            e.SetOperandArg(Arg(id), SimpleExpr::Left);
            e.GetConstant(SimpleExpr::Right).Set(0, 0);
            e.GetConstant(SimpleExpr::Right).SetConstant(true);
        };
        for (unsigned id : sellArgs)
            add(alert->GetSellSide(), id);
        for (unsigned id : buyArgs)
            add(alert->GetBuySide(), id);
        return alert;
    }
    // Returns names and not infos, so two linked alerts of the same name would show up as one; a
    // test that counts links has to look at the infos themselves.
    std::set<std::wstring> Users(unsigned argId)
    {
        std::set<BasicAlertInfo> infos;
        List().GatherAssociatedAlertsInfo(Arg(argId), infos);
        std::set<std::wstring> names;
        for (const auto& info : infos)
            names.insert(info.GetAlertName());
        return names;
    }
    static std::string ReadFile(const std::filesystem::path& path)
    {
        // Binary mode keeps line ends as they are, which a comparison byte for byte needs. A file
        // that cannot be opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(AlertsListManagerTest, InsertingGivesIdsAndAnEditedCopyReplacesTheStoredAlert)
{
    auto alert = Alert(L"Pierwszy", {1});
    List().InsertAlert(alert);
    EXPECT_EQ(alert->GetId(), 1);
    EXPECT_EQ(alert->GetSellSide().GetExpression(0).GetAlertId(), 1);

    // The copy keeps id 1, and this makes the later InsertAlert a replacement: the count stays 1,
    // the old name becomes free, and the link moves from argument 1 to argument 2.
    auto edited = List().CloneAlert(1);
    ASSERT_TRUE(edited);
    edited->GetProps().Name = L"Drugi";
    edited->GetSellSide().GetExpression(0).SetOperandArg(Arg(2), SimpleExpr::Left);
    List().InsertAlert(edited);
    EXPECT_EQ(List().GetAlertsCount(), 1u);
    EXPECT_TRUE(List().AlertNameAvailable(L"Pierwszy"));
    EXPECT_FALSE(List().AlertNameAvailable(L"Drugi"));
    EXPECT_TRUE(Users(1).empty());
    EXPECT_EQ(Users(2), std::set<std::wstring>{L"Drugi"});
    EXPECT_EQ(List().CloneAlert(9), nullptr);

    List().RemoveAlert(9);   // not stored: nothing
    EXPECT_EQ(List().GetAlertsCount(), 1u);
}

// Three conditions over both sides use argument 1, yet there must be a single link, or one new
// value would run the alert several times.
TEST_F(AlertsListManagerTest, AnAlertIsLinkedOncePerArgument)
{
    List().InsertAlert(Alert(L"Dwa razy", {1, 1}, {1}));
    EXPECT_EQ(Users(1).size(), 1u);
    std::set<BasicAlertInfo> infos;
    List().GatherAssociatedAlertsInfo(Arg(1), infos);
    EXPECT_EQ(infos.size(), 1u);
}

TEST_F(AlertsListManagerTest, AListUpdateRunsEachAlertOnce)
{
    // The sides use different arguments, so the alert is linked to both and the list of values
    // below reaches it twice. As 1 > 0 holds on either side, one run reports the buy side and
    // stops there.
    module->StoreAlert(Alert(L"Obie strony", {1}, {2}));
    auto values = std::make_shared<AlertExprArgList>();
    values->Attach(Arg(1), AlertExprArgValue(NDateTime(2024, 3, 1, 10), 1, 2));
    values->Attach(Arg(2), AlertExprArgValue(NDateTime(2024, 3, 1, 10), 1, 2));
    module->ApplyArgListValues(values);
    ASSERT_EQ(host.generated.size(), 1u);   // run twice it would fire both sides
    EXPECT_EQ(host.generated[0].GetSide(), AlertCommon::edatBuy);
}

TEST_F(AlertsListManagerTest, AListWithAnUnusedArgumentIsStoredButNotRun)
{
    module->StoreAlert(Alert(L"Jeden", {1}));
    auto values = std::make_shared<AlertExprArgList>();
    values->Attach(Arg(1), AlertExprArgValue(NDateTime(2024, 3, 1, 10), 7, 2));
    // No alert uses argument 9. Its presence keeps the whole list from being run, although 7 > 0
    // would fire the alert; the value 7 must still be stored.
    values->Attach(Arg(9), AlertExprArgValue(NDateTime(2024, 3, 1, 10), 1, 2));
    module->ApplyArgListValues(values);
    EXPECT_EQ(module->GetArgumentsList().ArgumentValue(Arg(1)), 7.0);
    EXPECT_TRUE(host.generated.empty());
}

TEST_F(AlertsListManagerTest, NamesAndParameters)
{
    auto alert = Alert(L"Alert (1)", {1});
    List().InsertAlert(alert);
    List().InsertAlert(Alert(L"Alert (2)", {1}));
    IAlertCloudLink::CloudAlert cloudAlert;
    cloudAlert.name = L"Alert (3)";
    // A cloud alert takes up its name as well: (1) and (2) are in the list and (3) in the cloud,
    // so the first free number is 4.
    cloud->alerts.push_back(cloudAlert);
    EXPECT_EQ(List().GenerateNewAlertName(), L"Alert (4)");

    List().SetAlertStringParam(1, L"Nowa nazwa");
    EXPECT_TRUE(List().AlertNameAvailable(L"Alert (1)"));
    EXPECT_EQ(List().GetAlertStringParam(1, AlertsListManager::ParamName), L"Nowa nazwa");
    // An unknown parameter gives an empty text, and so does an unknown id in the next line.
    EXPECT_EQ(List().GetAlertStringParam(1, 5), L"");
    EXPECT_EQ(List().GetAlertStringParam(99, AlertsListManager::ParamName), L"");

    List().ToggleAlertBoolParam(AlertsListManager::ParamMail, 1);
    EXPECT_TRUE(List().GetAlertBoolParam(AlertsListManager::ParamMail, 1));
    // With execution not allowed, two answers part: after the toggle the alert's own flag is on,
    // while the list still shows it as inactive.
    alert->SetExecuteAllowed(false);
    // Earlier edits may have logged lines of their own, so the count is taken here and exactly one
    // more is expected.
    const auto logged = mediator.Infos().size();
    List().ToggleAlertBoolParam(AlertsListManager::ParamActive, 1);
    EXPECT_TRUE(alert->IsActive());
    EXPECT_FALSE(List().GetAlertBoolParam(AlertsListManager::ParamActive, 1));
    ASSERT_EQ(mediator.Infos().size(), logged + 1);
    EXPECT_TRUE(mediator.Infos().back().starts_with(L"Alert lokalny edycja - Nowa nazwa   jednorazowy: nie"));
    EXPECT_FALSE(List().GetAlertBoolParam(AlertsListManager::ParamWindow, 99));
}

TEST_F(AlertsListManagerTest, AlertLogIsWrittenOnlyInItsEdition)
{
    mediator.editionCode = 2;
    List().InsertAlert(Alert(L"Cichy", {1}));
    List().RemoveAlert(1);
    EXPECT_TRUE(mediator.Infos().empty());
    mediator.editionCode = 11;
    List().InsertAlert(Alert(L"Głośny", {1}));
    // Ids are not used again: the removed alert had 1, so this one is 2. The single entry expected
    // below is that of the removal; inserting through the list writes none.
    List().RemoveAlert(2);
    ASSERT_EQ(mediator.Infos().size(), 1u);
    // The text is compared whole, with its spaces, tabs and line breaks. The buy side has no
    // conditions but its heading is still written.
    EXPECT_EQ(mediator.Infos()[0], L"Alert lokalny usunięcie - Głośny   jednorazowy: nie\n  kupno:\n  sprzedaż:\n\t"
                                   L"KGHM (Kurs)    >  0  źródło: Tabela\n  Właściwości: aktywny-1 okno-0 dźwięk-0 "
                                   L"mail-0 synchroniczny-0");
}

TEST_F(AlertsListManagerTest, LoadingKeepsIdsAboveEveryLoadedOne)
{
    Settings node;
    // The gap between 2 and 5 is deliberate: a counter that merely followed the number of loaded
    // alerts would go on with 4 and sooner or later meet 5.
    for (unsigned id : {1u, 2u, 5u}) {
        auto alert = Alert(L"Alert " + std::to_wstring(id), {1});
        alert->SetId(static_cast<int>(id));
        alert->Serialize(node.AddUnnamed());
    }
    ASSERT_TRUE(List().Unserialise(node));
    EXPECT_EQ(List().GetAlertIds(), (std::vector<int>{1, 2, 5}));
    auto next = Alert(L"Następny", {1});
    List().InsertAlert(next);
    // The id is 7 and not 6, so a new id lies above every loaded one but need not follow it
    // directly.
    EXPECT_EQ(next->GetId(), 7);

    // A node that is no valid branch makes the call return false and is reported once.
    EXPECT_FALSE(List().Unserialise(Settings::InvalidVariable));
    EXPECT_EQ(mediator.CountErrors(L"niepoprawna gałąź stanu zdefiniowanych alertów"), 1);
}

TEST_F(AlertsListManagerTest, AllAlertsRoundTrip)
{
    module->StoreAlert(Alert(L"Pierwszy", {1}, {2}));
    module->StoreAlert(Alert(L"Drugi", {2}));
    // Leaves ids 2 and 3, so the saved state has a gap at the start and loading must keep the ids
    // instead of counting anew.
    module->RemoveAlert(1);
    module->StoreAlert(Alert(L"Trzeci", {3}));
    Settings desktop;
    module->SerialisePanelState(desktop);
    ASSERT_EQ(desktop[L"AllAlerts"].ChildCount(), 2u);

    module->ClearAllState();
    EXPECT_EQ(List().GetAlertsCount(), 0u);
    // Clearing must also let go of the arguments at the source; loading takes argument 2 up again
    // exactly once.
    EXPECT_EQ(source.Balance(Arg(2)), 0);
    module->PostUnserialisePanelState(desktop, 0);
    EXPECT_EQ(List().GetAlertIds(), (std::vector<int>{2, 3}));
    EXPECT_EQ(module->GetAlertsListGrid().GetRowCount(), 2u);
    EXPECT_EQ(source.Balance(Arg(2)), 1);
    Settings again;
    module->SerialisePanelState(again);
    // Comparing whole nodes catches any property that is lost or altered on the way through
    // loading.
    EXPECT_EQ(again, desktop);

    auto next = Alert(L"Czwarty", {1});
    module->StoreAlert(next);
    EXPECT_EQ(next->GetId(), 4);   // the counter (3) outlives the clearing

    module->PostUnserialisePanelState(Settings::InvalidVariable, 0);
    EXPECT_EQ(mediator.CountErrors(L"nie ma nod-a stanu modułu alertów"), 1);
}

// A constant of a condition that does not read would be 0, a value the user
// never gave: the alert is loaded switched off, saved so, and named to the
// user; the others are untouched.
TEST_F(AlertsListManagerTest, AnAlertWhoseConditionDoesNotReadIsSwitchedOffAndNamed)
{
    auto spoilt = Alert(L"KRW Kurs > 500", {1});
    // A threshold of 500 gives a text that is easy to find and spoil in the saved bytes.
    spoilt->GetSellSide().GetExpression(0).GetConstant(SimpleExpr::Right).Set(500, 0);
    module->StoreAlert(spoilt);
    module->StoreAlert(Alert(L"Inny", {2}));
    Settings desktop;
    module->SerialisePanelState(desktop);
    std::string bytes;
    ASSERT_TRUE(desktop.SaveToUtf8(L"LastSession", bytes));
    const std::size_t value = bytes.find("value=\"500\"");
    ASSERT_NE(value, std::string::npos);
    // The last but one digit becomes the letter O. Both texts have 11 characters, so the rest of
    // the file stays untouched and still loads as a whole; the fault shows when the alert is read
    // from it.
    bytes.replace(value, 11, "value=\"5O0\"");
    Settings read;
    std::wstring error;
    ASSERT_TRUE(read.LoadFromUtf8(bytes, L"LastSession", error)) << error;

    std::vector<std::wstring> told;
    // Has to be set before the state is read. WillOnce allows a single warning, so the second
    // loading at the end of the test must pass without one.
    EXPECT_CALL(mediator, ShowWarning(testing::_, testing::_))
        .WillOnce([&](const std::wstring&, const std::wstring& text) { told.push_back(text); });
    module->ClearAllState();
    module->PostUnserialisePanelState(read, 0);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(L"„KRW Kurs > 500” (alert sprzedaży, warunek 1: próg). Wyłączono je (Aktywny)"),
              std::wstring::npos)
        << told[0];
    EXPECT_FALSE(List().GetAlertBoolParam(AlertsListManager::ParamActive, 1));
    EXPECT_TRUE(List().GetAlertBoolParam(AlertsListManager::ParamActive, 2));

    // Saved switched off: the next start arms nothing either.
    Settings again;
    // This time the file holds nothing unreadable; what keeps alert 1 off is its saved switch
    // alone.
    module->SerialisePanelState(again);
    module->ClearAllState();
    module->PostUnserialisePanelState(again, 0);
    EXPECT_FALSE(List().GetAlertBoolParam(AlertsListManager::ParamActive, 1));
    EXPECT_TRUE(List().GetAlertBoolParam(AlertsListManager::ParamActive, 2));
}

// Every part of a condition is treated as a threshold is: one that does not
// read (a value gone or out of range, a name a bad byte spoilt, so that its
// value is not found, an instrument never found again) switches the alert
// off, and the user is told which part of which alert.
TEST_F(AlertsListManagerTest, EveryPartOfAConditionThatDoesNotReadSwitchesTheAlertOffAndIsNamed)
{
    auto stored = Alert(L"Miedź", {1});
    // An instrument is added so that the saved condition has an entry for it that one of the cases
    // can spoil.
    AlertExprArgDesc withInstrument = Arg(1);
    withInstrument.SetAsset(Asset(nullptr, L"KGHM", {}));
    stored->GetSellSide().GetExpression(0).SetOperandArg(withInstrument, SimpleExpr::Left);
    // Differs from the ">" that Alert leaves, so the last check can tell an operator that was read
    // from one left at its start value.
    stored->GetSellSide().GetExpression(0).SetCompareOperator(SimpleExpr::GreaterEqual);
    module->StoreAlert(stored);
    Settings desktop;
    module->SerialisePanelState(desktop);
    // The value survives under a name nobody looks for, which is what a bad byte in a name leads
    // to; U+FFFD is the character that decoding puts in place of such a byte.
    const auto rename = [](Settings& node, const wchar_t* from, const wchar_t* to) {
        node.AttachNamedNode(to, node.DetachNamedNode(from));
    };
    using Spoil = std::function<void(Settings& side, Settings& expression)>;
    // Each case damages one spot and names the words expected in the warning. The function gets
    // the side as well as its condition, because the join and the side's switch belong to the
    // side.
    const struct {
        const char* what;
        Spoil spoil;
        std::wstring told;
    } cases[] = {
        {"the operator's name lost",
         [](Settings&, Settings& e) { e.DetachNamedNode(L"CompareOperator"); e.AddUnnamed() = 1u; },
         L"warunek 1: operator porównania"},
        {"an operator out of range", [](Settings&, Settings& e) { e[L"CompareOperator"] = 9u; },
         L"warunek 1: operator porównania"},
        {"the threshold's value lost", [](Settings&, Settings& e) { e[L"RightConstArg"][L"ConstArgValue"].Clear(); },
         L"warunek 1: próg"},
        {"an instrument spoilt", [](Settings&, Settings& e) { e[L"LeftArgDescription"][L"Instrument"] = L"K\xFFFDHM"; },
         L"warunek 1: instrument „K\xFFFDHM”"},
        {"an argument without its source",
         [&](Settings&, Settings& e) { rename(e[L"LeftArgDescription"], L"SourceModuleName", L"Source\xFFFDoduleName"); },
         L"warunek 1: argument"},
        {"the join lost", [](Settings& side, Settings&) { side[L"LogicOperator"].Clear(); }, L"łączenie warunków"},
        {"the side's switch spoilt", [&](Settings& side, Settings&) { rename(side, L"SideEnabled", L"Side\xFFFDnabled"); },
         L"ustawienie o nieczytelnej nazwie"},
    };
    std::vector<std::wstring> told;
    EXPECT_CALL(mediator, ShowWarning(testing::_, testing::_))
        .WillRepeatedly([&](const std::wstring&, const std::wstring& text) { told.push_back(text); });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Works on a copy, since each case and the check after the loop need the undamaged state.
        Settings read = desktop;
        SettingsIterator alerts = read[L"AllAlerts"].IteratorUnnamed();
        // The iterator starts before the first child, so Iterate has to succeed before Current may
        // be used.
        ASSERT_TRUE(alerts.Iterate());
        Settings& side = alerts.Current()[L"SellAlert"];
        SettingsIterator expressions = side[L"AllExpressions"].IteratorUnnamed();
        ASSERT_TRUE(expressions.Iterate());
        each.spoil(side, expressions.Current());
        told.clear();
        module->ClearAllState();
        module->PostUnserialisePanelState(read, 0);
        ASSERT_EQ(told.size(), 1u);
        // A part of a condition follows the side after a comma, as in "(alert sprzedaży, warunek
        // 1: próg)"; a part of the whole side follows after a colon, as in "(alert sprzedaży:
        // łączenie warunków)".
        EXPECT_NE(told[0].find(L"„Miedź” (alert sprzedaży" + std::wstring(each.told.starts_with(L"warunek") ? L", " : L": ") +
                               each.told + L")"),
                  std::wstring::npos)
            << told[0];
        EXPECT_FALSE(List().GetAlertBoolParam(AlertsListManager::ParamActive, 1));
    }
    // Read whole, the alert stays as it was, switched on.
    told.clear();
    module->ClearAllState();
    module->PostUnserialisePanelState(desktop, 0);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(List().GetAlertBoolParam(AlertsListManager::ParamActive, 1));
    EXPECT_EQ(List().CloneAlert(1)->GetSellSide().GetExpression(0).GetCompareOperator(),
              static_cast<unsigned>(SimpleExpr::GreaterEqual));
}

TEST_F(AlertsListManagerTest, BadNamesAndRepeatedIdsReadFromAFileAreReplaced)
{
    Settings node;
    const auto add = [&](const std::wstring& name, int id) {
        auto alert = Alert(name, {1});
        alert->SetId(id);
        alert->Serialize(node.AddUnnamed());
    };
    // The order matters: the first holder of a name or an id keeps it. The empty name and the
    // second "Alert (1)" get the free numbers 2 and 3, which makes two reports on names; "Inny"
    // keeps its name but loses the repeated id 3.
    add(L"Alert (1)", 1);
    add(L"", 2);
    add(L"Alert (1)", 3);
    add(L"Inny", 3);
    ASSERT_TRUE(List().Unserialise(node));
    EXPECT_EQ(List().GetAlertsCount(), 4u);
    std::set<std::wstring> names;
    for (int id : List().GetAlertIds())
        names.insert(List().GetAlertStringParam(id, AlertsListManager::ParamName));
    EXPECT_EQ(names, (std::set<std::wstring>{L"Alert (1)", L"Alert (2)", L"Alert (3)", L"Inny"}));
    EXPECT_EQ(mediator.CountErrors(L"niepoprawna nazwa alertu"), 2);
    EXPECT_EQ(mediator.CountErrors(L"powtórzony identyfikator alertu 3"), 1);
}

// An argument vanished while a copy open for editing kept it in use: its
// links stay, though the stored alert's expression let go of it. The edited
// copy then replaces the stored alert, which must leave those links too, or
// the argument's next value would run an alert that is gone.
TEST_F(AlertsListManagerTest, AReplacedAlertLeavesTheLinksOfAnArgumentItLetGoOf)
{
    List().InsertAlert(Alert(L"A", {1}));
    // The copy has to stay alive to the end of the test, because it is what keeps argument 1 in
    // use after the argument is destroyed.
    const auto editing = List().CloneAlert(1);
    module->ApplyArgDestroyed(Arg(1));
    EXPECT_EQ(Users(1), std::set<std::wstring>{L"A"});
    EXPECT_GT(UseCount(Arg(1)), 0);

    // This second copy is made from the stored alert, which no longer names argument 1, so its
    // conditions cannot tell the list which link to remove.
    List().InsertAlert(List().CloneAlert(1));
    EXPECT_TRUE(Users(1).empty());
}

TEST_F(AlertsListManagerTest, IteratorsWalkTheAlertsById)
{
    List().InsertAlert(Alert(L"A", {1}));
    List().InsertAlert(Alert(L"B", {1}));
    AlertsListManager::CIterator it(List());
    // A new iterator stands at the end until First is called. Find uses the same end to say that
    // an id is not there.
    EXPECT_TRUE(it.IsEnd());
    std::vector<std::wstring> names;
    for (it.First(); it.IsNotEnd(); it.Next())
        names.push_back(it.Value()->GetProps().Name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"A", L"B"}));
    const AlertsListManager& constList = List();
    EXPECT_EQ(constList.Find(2).Value()->GetProps().Name, L"B");
    EXPECT_TRUE(constList.Find(3).IsEnd());
}

// The dump's form is fixed by the fixture, byte for byte (UTF-8, LF).
TEST_F(AlertsListManagerTest, StateDumpMatchesTheFixture)
{
    auto first = Alert(L"Miedź", {1}, {2});
    first->GetProps().OnlyOnce = true;
    module->StoreAlert(first);
    // Writes a dump with one alert, so that the next call has an older file to replace; appending
    // to it would repeat the first alert.
    module->LogAlertsState();
    auto second = std::make_shared<BLAlert>();
    second->GetProps().Name = L"Stałe";
    auto& e = second->GetBuySide().AddExpression(0);
    // Both operands are constants, so the dump must also manage a condition without any argument,
    // with a negative number and with different numbers of decimals.
    e.GetConstant(SimpleExpr::Left).Set(2.5, 1);
    e.GetConstant(SimpleExpr::Left).SetConstant(true);
    e.GetConstant(SimpleExpr::Right).Set(-0.125, 3);
    e.GetConstant(SimpleExpr::Right).SetConstant(true);
    module->StoreAlert(second);
    module->LogAlertsState();   // replaces the first dump
    const std::string expected = ReadFile(std::filesystem::path(ALERTS_TEST_FIXTURES) / "logAlertsState.txt");
    // ReadFile gives an empty text for a missing file, so without this check a missing fixture and
    // a missing dump would count as equal.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadFile(OPath::ToFsPath(mediator.GetUserAppDataPath(L"AlertsModule")) / "logAlertsState.txt"),
              expected);
}

} // namespace
