/*
 * Drives the window in which a cloud alert is defined, by way of the alert manager, and checks
 * what it shows, refuses, builds and sends. The fixture hands the manager two stored definitions;
 * a test opens the window on one of them or on none, then sets its sub-dialogs directly or posts
 * keys and commands to them. Outcomes are read from the definition that ValidateAndBuild returns,
 * from the messages kept by the mediator and from the requests the test server received. Posted
 * input takes effect once the message loop is pumped, so a pump stands between such input and its
 * check. Two window-free tests cover the static hint and value helpers.
 */
#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertDefinitionDlg.h"
#include "cloud/tests/CloudTestSupport.h"
#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/QuickAddMessages.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <functional>

namespace {

// A stored definition: the buy side of `buyType` and `buyValue` when
// `buyType` is set, the sell side likewise.
std::shared_ptr<CloudAlertData> Definition(int serverId, const std::wstring& name, const std::wstring& isin,
                                           int buyType, double buyValue, int sellType = 0, double sellValue = 0.0)
{
    // The item type doubles as the switch of its side: 0 leaves the side off with operator -1. For
    // "Beta" below, buy type 0 gives a disabled buy side, and sell type 6 with -1.5 gives an
    // enabled sell side with operator 3. The operators differ, 2 for buy and 3 for sell, so a
    // mix-up of the sides shows.
    auto definition = std::make_shared<CloudAlertData>();
    definition->serverId = serverId;
    definition->name = name;
    definition->isin = isin;
    definition->buyEnabled = buyType != 0;
    definition->buyItemType = buyType;
    definition->buyOperator = buyType != 0 ? 2 : -1;
    definition->buyValue = buyValue;
    definition->sellEnabled = sellType != 0;
    definition->sellItemType = sellType;
    definition->sellOperator = sellType != 0 ? 3 : -1;
    definition->sellValue = sellValue;
    definition->notifications = CloudNotify::kMail | CloudNotify::kWindow;
    return definition;
}

} // namespace

// Opens and closes the window through the manager, which owns the choice between making a new
// window and refilling the open one. TearDown requires that the window is gone before the base
// fixture is taken down.
class CloudAlertDefinitionDlgTest : public CloudFixture {
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        // "XYZ Test" has no ISIN: it is keyed by its short name "XYZ".
        provider.instruments = {{L"PL0000000001", L"KRW SA"}, {L"PL0000000002", L"BNW SA"}, {L"", L"XYZ Test"}};
        // Handed straight to the manager, so a test needs no service start to have stored
        // definitions. The ids 1 and 2 are what the tests look up later, and "Alfa" and "Beta" are
        // the names the check for a taken name runs into.
        Alerts().OnReceivedCloudAlerts({Definition(1, L"Alfa", L"PL0000000001", 4, 12.3456),
                                        Definition(2, L"Beta", L"XYZ", 0, 0.0, 6, -1.5)});
    }
    void TearDown() override
    {
        // Hiding gives the window up; its posted close ends it.
        Alerts().ShowAlertDefinitionDialog(false, nullptr);
        // The close is posted, not sent, so the loop must run before Dialog() can be expected to
        // be null.
        PumpFor(std::chrono::milliseconds(20));
        EXPECT_EQ(Dialog(), nullptr);
        CloudFixture::TearDown();
    }

    CloudAlertManager& Alerts() { return cloud->GetAlertManager(); }
    CloudAlertDefinitionDlg* Dialog() { return Alerts().GetAlertDefinitionDialog(); }
    // The reference is to the manager's window and is good until that window is destroyed. A
    // second call while the window is open fills the same window again, so an earlier reference
    // then shows the new definition.
    CloudAlertDefinitionDlg& Open(const std::shared_ptr<CloudAlertData>& definition)
    {
        Alerts().ShowAlertDefinitionDialog(true, definition);
        return *Dialog();
    }
    // For the condition, index 0 counts as nothing chosen; for the operator, 0 is a real choice
    // and -1 means none. The cases below rely on this difference. No command is sent here, so a
    // test that needs the window's reaction to a change sends the command itself.
    static void SetSide(CloudAlertKindSubDlg& side, int condition, int op, const std::wstring& value)
    {
        side.SetSideChecked(true);
        side.GetConditionCtrl().SetCurSel(condition);
        side.GetOperatorCtrl().SetCurSel(op);
        side.GetValueCtrl().SetWindowText(value);
    }
    // Gives an empty text when nothing was told, so a missing message fails the comparison instead
    // of calling back() on an empty list. The list is read under the mediator's own mutex.
    std::wstring LastMessage()
    {
        std::lock_guard lock(mediator.mutex);
        return mediator.questions.empty() ? std::wstring() : mediator.questions.back();
    }
};

// Each case passes the checks that come earlier and fails the next one, which fixes the order:
// instrument, at least one side, buy condition, operator and value, the same for sell, then the
// name and whether it is taken. A new check needs a case at its place in this order.
TEST_F(CloudAlertDefinitionDlgTest, ChecksRunInOrderAndTheFirstFaultIsTold)
{
    using Setup = std::function<void(CloudAlertDefinitionDlg&)>;
    // The text has the form of a suggestion, the name and the market on two lines; the instrument
    // is still found by the name, as the ISIN of the built definition shows at the end.
    const auto instrument = [](CloudAlertDefinitionDlg& dlg) {
        dlg.GetAssetSubDlg().GetAssetCtrl().SetChosenText(L"KRW SA\nGPW");
    };
    // Smallest complete input: one instrument and one side. The blanks around the value and the
    // decimal comma are meant to be accepted, and " 1,5 " must come out as 1.5.
    const auto completeBuy = [&](CloudAlertDefinitionDlg& dlg) {
        instrument(dlg);
        SetSide(dlg.GetBuySubDlg(), 1, 0, L" 1,5 ");
    };
    struct Case {
        const char* what;
        Setup setup;
        std::wstring message;
    };
    // "KR" in the second case begins "KRW SA" but is no full name, so it is refused with a
    // different message from the one for an untouched box.
    const Case cases[] = {
        {"nothing", [](CloudAlertDefinitionDlg&) {}, L"Instrument nie został wybrany."},
        {"unknown name", [](CloudAlertDefinitionDlg& dlg) { dlg.GetAssetSubDlg().GetAssetCtrl().SetChosenText(L"KR"); },
         L"Wpisano niepoprawną nazwę instrumentu."},
        {"no side", instrument,
         L"Żaden alert kierunkowy nie został zdefiniowany.\nPrzynajmniej jeden alert kierunkowy musi być "
         L"zdefiniowany.\n"},
        {"buy without condition, sell incomplete too",
         [&](CloudAlertDefinitionDlg& dlg) {
             // Both sides are faulty here, yet just the buy message is expected: the sell side is
             // not looked at until the buy side is in order.
             instrument(dlg);
             SetSide(dlg.GetBuySubDlg(), 0, 0, L"1");
             SetSide(dlg.GetSellSubDlg(), 0, -1, L"");
         },
         L"Warunek alertu kupna nie został wybrany."},
        {"buy without operator",
         [&](CloudAlertDefinitionDlg& dlg) {
             instrument(dlg);
             SetSide(dlg.GetBuySubDlg(), 1, -1, L"1");
         },
         L"Operator alertu kupna nie został wybrany."},
        {"buy value still the hint",
         [&](CloudAlertDefinitionDlg& dlg) {
             // The hint text stands in the box like typed text, so it has to be refused as a value
             // and not taken as 0.
             instrument(dlg);
             SetSide(dlg.GetBuySubDlg(), 1, 0, CloudAlertValue::kHint);
         },
         L"Niepoprawnie ustawiona wartość alertu kupna."},
        {"sell without condition",
         [&](CloudAlertDefinitionDlg& dlg) {
             completeBuy(dlg);
             SetSide(dlg.GetSellSubDlg(), 0, 1, L"1");
         },
         L"Warunek alertu sprzedaży nie został wybrany."},
        {"sell without operator",
         [&](CloudAlertDefinitionDlg& dlg) {
             completeBuy(dlg);
             SetSide(dlg.GetSellSubDlg(), 2, -1, L"1");
         },
         L"Operator alertu sprzedaży nie został wybrany."},
        {"sell negative outside the percentage change",
         [&](CloudAlertDefinitionDlg& dlg) {
             // A minus is accepted for the percentage change, item type 6, and refused for
             // condition 4 used here. With "1" instead of "-1" this side would be complete.
             completeBuy(dlg);
             SetSide(dlg.GetSellSubDlg(), 4, 1, L"-1");
         },
         L"Niepoprawnie ustawiona wartość alertu sprzedaży."},
        {"no name",
         [&](CloudAlertDefinitionDlg& dlg) {
             // Emptied explicitly, so the case holds whatever name the window proposes for a new
             // alert.
             completeBuy(dlg);
             dlg.GetPropSubDlg().GetDlgItem(CloudAlertPropSubDlg::kName)->SetWindowText(L"");
         },
         L"Nie wprowadzono nazwy alertu."},
        {"name taken",
         [&](CloudAlertDefinitionDlg& dlg) {
             completeBuy(dlg);
             dlg.GetPropSubDlg().GetDlgItem(CloudAlertPropSubDlg::kName)->SetWindowText(L"Alfa");
         },
         L"Istnieje już alert o nazwie \"Alfa\". Wprowadź inną nazwę alertu."},
    };
    // Every case gets a window of its own: the one before is destroyed at the end of the loop
    // body, or Open would refill it. Messages are cleared after the setup, so the count of one
    // covers ValidateAndBuild alone.
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        CloudAlertDefinitionDlg& dlg = Open(nullptr);
        testCase.setup(dlg);
        mediator.questions.clear();
        EXPECT_EQ(dlg.ValidateAndBuild(false), nullptr);
        EXPECT_EQ(mediator.questions.size(), 1u);
        EXPECT_EQ(LastMessage(), testCase.message);
        dlg.DestroyWindow();
        EXPECT_EQ(Dialog(), nullptr) << "a closed window is let go";
    }

    // A name differing only in letter case is another name.
    CloudAlertDefinitionDlg& dlg = Open(nullptr);
    completeBuy(dlg);
    dlg.GetPropSubDlg().GetDlgItem(CloudAlertPropSubDlg::kName)->SetWindowText(L"alfa");
    // The argument is false for a new alert and true for an edit, where the definition being
    // edited may keep its name.
    const auto built = dlg.ValidateAndBuild(false);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->isin, L"PL0000000001");
    EXPECT_EQ(built->buyItemType, 1);
    EXPECT_EQ(built->buyOperator, 0);
    EXPECT_DOUBLE_EQ(built->buyValue, 1.5);
    EXPECT_EQ(built->name, L"alfa");
    EXPECT_TRUE(built->once) << "the new alert defaults";
    EXPECT_EQ(built->notifications, CloudNotify::kWindow);
}

// Definition 1 is shown first, then definition 2 in the same window, so the test also covers what
// a refill must replace: the instrument, the values and the name typed in between.
TEST_F(CloudAlertDefinitionDlgTest, AnEditShowsTheStoredValueUnroundedAndMayKeepItsOwnName)
{
    CloudAlertDefinitionDlg& dlg = Open(Alerts().CheckIfAlertExist(1));
    EXPECT_EQ(dlg.GetWindowText(), L"Alfa - edycja alertu w Chmurze");
    EXPECT_EQ(dlg.GetAssetSubDlg().GetInstrumentText(), L"KRW SA");
    EXPECT_TRUE(dlg.GetBuySubDlg().IsSideChecked());
    EXPECT_EQ(dlg.GetBuySubDlg().GetValueCtrl().GetWindowText(), L"12,3456") << "never rounded to the 0 decimals";
    EXPECT_EQ(dlg.GetBuySubDlg().GetSelectedOperator(), 2);
    EXPECT_FALSE(dlg.GetSellSubDlg().IsSideChecked());
    // The stored sell operator is -1, as that side is off, but the box keeps its initial choice 1
    // instead of being cleared.
    EXPECT_EQ(dlg.GetSellSubDlg().GetSelectedOperator(), 1) << "the sell side as initialised";
    EXPECT_TRUE(dlg.GetSellSubDlg().GetValueCtrl().IsShowingHint());

    auto built = dlg.ValidateAndBuild(true);
    ASSERT_NE(built, nullptr) << "its own name is not taken";
    EXPECT_DOUBLE_EQ(built->buyValue, 12.3456);
    EXPECT_EQ(built->notifications, CloudNotify::kMail | CloudNotify::kWindow);
    // "Beta" belongs to definition 2, so it is refused even in an edit; just the edited
    // definition's own name is exempt.
    dlg.GetPropSubDlg().GetDlgItem(CloudAlertPropSubDlg::kName)->SetWindowText(L"Beta");
    EXPECT_EQ(dlg.ValidateAndBuild(true), nullptr);
    EXPECT_EQ(LastMessage(), L"Istnieje już alert o nazwie \"Beta\". Wprowadź inną nazwę alertu.");

    // An instrument without an ISIN is shown and chosen by its short name;
    // the percentage change keeps its two decimals at least.
    Alerts().ShowAlertDefinitionDialog(true, Alerts().CheckIfAlertExist(2));
    // The name box still held "Beta" over definition 1, which was refused. After the refill the
    // window edits definition 2, whose own name is "Beta", so the same check passes below.
    ASSERT_EQ(Dialog(), &dlg) << "an open window is refilled";
    EXPECT_EQ(dlg.GetAssetSubDlg().GetInstrumentText(), L"XYZ Test");
    EXPECT_EQ(dlg.GetAssetSubDlg().GetIsinOfInstrumentText(), L"XYZ");
    EXPECT_EQ(dlg.GetSellSubDlg().GetValueCtrl().GetWindowText(), L"-1,50");
    built = dlg.ValidateAndBuild(true);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->isin, L"XYZ");
    dlg.GetAssetSubDlg().GetAssetCtrl().SetChosenText(L"XYZ");
    EXPECT_EQ(dlg.GetAssetSubDlg().GetIsinOfInstrumentText(), L"XYZ");

    // Only an instrument dropped on the window changes the instrument.
    EXPECT_TRUE(dlg.ProcessDroppedObject(std::make_unique<DDBaseDataObject>(), {}));
    // The drop of a plain object returned true as well, so the return value does not tell whether
    // the instrument changed; the text has to be compared.
    EXPECT_EQ(dlg.GetAssetSubDlg().GetInstrumentText(), L"XYZ");
    Asset bank(&provider, L"BNW", L"BNW SA");
    bank.SetIsin(L"PL0000000002");
    EXPECT_TRUE(dlg.ProcessDroppedObject(std::make_unique<DDDataSeriesAsset>(bank, L""), {}));
    EXPECT_EQ(dlg.GetAssetSubDlg().GetIsinOfInstrumentText(), L"PL0000000002");
}

// Two hints match "b", the short name "BNW" at index 0 and the long name "BNW SA" at index 1. All
// key steps below move between these two, so both ends of the list are reached.
TEST_F(CloudAlertDefinitionDlgTest, TypingSuggestsAndTheKeysWalkTheSuggestionsWithinTheList)
{
    CloudAlertDefinitionDlg& dlg = Open(nullptr);
    CloudAlertDefAssetSubDlg& asset = dlg.GetAssetSubDlg();
    CloudAlertAssetCtrl& box = asset.GetAssetCtrl();
    EXPECT_FALSE(box.IsTouched());
    box.SetFocus();
    PostText(box, L"b");
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_TRUE(box.IsTouched());
    EXPECT_EQ(box.GetWindowText(), L"b") << "the typed text stays as typed";
    ASSERT_EQ(asset.GetHints().size(), 2u);
    EXPECT_EQ(box.GetSuggestion(), L"BNW\n");
    // Would make "bq", which begins no name; the letter is dropped and the box goes back to the
    // last text that had a match.
    PostText(box, L"q");
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(box.GetWindowText(), L"b") << "no instrument begins with it";

    // Sends the box's key message straight to the sub-dialog. Being sent and not posted, it is
    // handled before the call returns, so the selection can be read without pumping.
    const auto key = [&](unsigned virtualKey) {
        asset.SendMessage(InstrumentNameRichEdit::GetEditKeyDownMessage(), virtualKey);
        return asset.GetSelectedHint();
    };
    // Selection trace: 0 at the start, down to 1, down again stays 1, page up to 0, page down to
    // 1. A page is longer than the list, so it is cut at the ends instead of leaving the range.
    EXPECT_EQ(key(VK_DOWN), 1u);
    EXPECT_EQ(key(VK_DOWN), 1u) << "the last stays the last";
    EXPECT_EQ(box.GetSuggestion(), L"BNW SA\n");
    EXPECT_EQ(key(VK_PRIOR), 0u) << "a page up stops at the first";
    EXPECT_EQ(key(VK_NEXT), 1u);
    // Takes over the selected hint. The suggestion ends in a line break for the empty market, and
    // the box must give back the name without it to find the ISIN.
    PostKey(box, VK_RETURN);
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(box.GetWindowText(), L"BNW SA") << "the suggestion reads back as its name";
    EXPECT_EQ(asset.GetIsinOfInstrumentText(), L"PL0000000002");
}

// Insert opens the quick-add window for the definition window, whose choice
// (message 1124) fills the instrument box.
TEST_F(CloudAlertDefinitionDlgTest, InsertAsksTheQuickAddWindowWhoseChoiceFillsTheInstrument)
{
    CloudAlertDefinitionDlg& dlg = Open(nullptr);
    CloudAlertAssetCtrl& box = dlg.GetAssetSubDlg().GetAssetCtrl();
    box.SetFocus();
    PostKey(box, VK_INSERT);
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(mediator.quickAddFor, &dlg);
    std::vector<Asset> assets;
    provider.GetAssets(assets);
    // The choice must be in place before the message is sent, because the window fetches it from
    // the mediator while handling the message. Index 1 is "BNW SA", the second instrument set in
    // SetUp.
    mediator.quickAddChoice = assets[1];
    dlg.SendMessage(kQuickAddChosenMessage);
    EXPECT_EQ(box.GetWindowText(), L"BNW SA");
    EXPECT_TRUE(box.IsTouched());
    EXPECT_EQ(dlg.GetAssetSubDlg().GetIsinOfInstrumentText(), L"PL0000000002");
    // An empty asset stands for a quick-add window closed without a choice; the earlier instrument
    // must survive it.
    mediator.quickAddChoice = Asset();
    dlg.SendMessage(kQuickAddChosenMessage);
    EXPECT_EQ(box.GetWindowText(), L"BNW SA") << "no choice changes nothing";
}

// For "aB" both names of ABE match, "Abraxas" matches by its long name although "XAB" does not,
// and "aby" and "ABY" differ in case alone, so they give one hint, under the short name.
TEST(CloudAlertHintsTest, NamesBeginningWithTheTextInAnyCaseSortedOnceEach)
{
    const auto instrument = [](const wchar_t* shortName, const wchar_t* longName) {
        Asset asset(nullptr, shortName, longName);
        asset.SetMarket(L"GPW");
        return asset;
    };
    const std::vector<Asset> instruments = {instrument(L"ABE", L"Abeta SA"), instrument(L"aby", L"ABY"),
                                            instrument(L"KGH", L"KGHM Polska Miedź"),
                                            instrument(L"XAB", L"Abraxas")};
    const auto displays = [&](const std::wstring& typed) {
        std::vector<std::wstring> texts;
        for (const auto& hint : CloudAlertDefAssetSubDlg::BuildHints(instruments, typed))
            texts.push_back(hint.display);
        return texts;
    };
    EXPECT_EQ(displays(L"aB"), (std::vector<std::wstring>{L"ABE\nGPW", L"Abeta SA\nGPW", L"Abraxas\nGPW", L"aby\nGPW"}));
    EXPECT_EQ(displays(L"kghm"), (std::vector<std::wstring>{L"KGHM Polska Miedź\nGPW"}));
    // An empty text begins every name: four short names and three long ones, since "ABY" repeats
    // "aby", make 7.
    EXPECT_EQ(displays(L"").size(), 7u) << "every short name and each different long name";
    EXPECT_TRUE(displays(L"Q").empty());
}

TEST(CloudAlertValueTest, TypedValuesParseAndStoredValuesShowWithTheDecimalsTheyNeed)
{
    // Either a comma or a point separates the decimals, but just once, and outer blanks are
    // ignored. Exponents, words and empty text are refused, and a minus passes for item type 6
    // while type 1 refuses it.
    struct Parse {
        std::wstring text;
        int itemType;
        bool accepted;
        double value;
    };
    const Parse parses[] = {{L"1,5", 1, true, 1.5},         {L"  7 ", 8, true, 7.0},
                            {L"-1", 1, false, 0.0},         {L"-2,25", 6, true, -2.25},
                            {L"0", 4, true, 0.0},           {L"wartość", 1, false, 0.0},
                            {L"", 1, false, 0.0},           {L"1.2.3", 1, false, 0.0},
                            {L"1e5", 1, false, 0.0},        {L".5", 1, true, 0.5}};
    for (const Parse& parse : parses) {
        // Narrowed character by character, which garbles the Polish letters; harmless here, as the
        // text is just a label in a failure report.
        SCOPED_TRACE(testing::PrintToString(std::string(parse.text.begin(), parse.text.end())));
        // No row expects -99, so an accepted text that leaves the value unset is noticed.
        double value = -99.0;
        EXPECT_EQ(CloudAlertKindSubDlg::ParseValueText(parse.text, parse.itemType, value), parse.accepted);
        if (parse.accepted) {
            EXPECT_DOUBLE_EQ(value, parse.value);
        }
    }
    // The precision is the least number of decimals, not the most: 12.5 with 2 gives "12,50",
    // while 12.3456 with 0 keeps all four. Beyond six decimals the value is rounded, so 0.1234567
    // ends in 57, and a value that rounds to zero loses its minus. A precision of -1 asks for no
    // decimals.
    struct Format {
        double value;
        int precision;
        std::wstring text;
    };
    const Format formats[] = {{12.3456, 0, L"12,3456"}, {12.3456, 2, L"12,3456"}, {12.5, 2, L"12,50"},
                              {12.0, -1, L"12"},        {12.0, 3, L"12,000"},     {0.1234567, 2, L"0,123457"},
                              {-1.5, 2, L"-1,50"},      {-0.0000001, 0, L"0"},    {1500000.0, 0, L"1500000"}};
    for (const Format& format : formats)
        EXPECT_EQ(CloudAlertKindSubDlg::FormatValue(format.value, format.precision), format.text)
            << format.value << " with " << format.precision;
}

TEST_F(CloudAlertDefinitionDlgTest, StartSideIsOfferedOnlyForBothSidesThatMayFireAgain)
{
    CloudAlertDefinitionDlg& dlg = Open(nullptr);
    CloudAlertPropSubDlg& props = dlg.GetPropSubDlg();
    auto* once = dynamic_cast<ButtonCtrl*>(props.GetDlgItem(CloudAlertPropSubDlg::kOnce));
    ASSERT_NE(once, nullptr);
    EXPECT_FALSE(props.GetStartSideCtrl().IsWindowEnabled()) << "disabled when made";
    EXPECT_EQ(props.GetStartSide(), 2) << "\"Obie\"";
    struct Case {
        bool buy, sell, once, enabled;
    };
    for (const Case& c : {Case{true, true, false, true}, Case{true, true, true, false}, Case{true, false, false, false},
                          Case{false, true, false, false}, Case{false, false, false, false}}) {
        dlg.GetBuySubDlg().SetSideChecked(c.buy);
        dlg.GetSellSubDlg().SetSideChecked(c.sell);
        once->SetCheck(c.once ? 1 : 0);
        // Sent by hand after all three boxes are set, so that the window works out the start side
        // from the complete combination.
        props.SendMessage(WM_COMMAND, MakeWParam(CloudAlertPropSubDlg::kOnce, BN_CLICKED));
        EXPECT_EQ(props.GetStartSideCtrl().IsWindowEnabled(), c.enabled) << c.buy << c.sell << c.once;
    }

    // Choosing a complete condition checks its side, and both sides then
    // offer the start side.
    dlg.GetBuySubDlg().SetSideChecked(true);
    // The last case of the loop left "once" unchecked, which the final check needs: with it
    // checked, two sides would still not offer the start side.
    dlg.GetSellSubDlg().SetSideChecked(false);
    CloudAlertKindSubDlg& sell = dlg.GetSellSubDlg();
    sell.GetConditionCtrl().SetCurSel(3);
    sell.SendMessage(WM_COMMAND, MakeWParam(CloudAlertKindSubDlg::kCondition, CBN_SELCHANGE));
    EXPECT_TRUE(sell.IsSideChecked());
    EXPECT_TRUE(props.GetStartSideCtrl().IsWindowEnabled());
}

// The definition is added to the server before the start, so that the manager reads it with its
// server id and the edit has a record to go to.
TEST_F(CloudAlertDefinitionDlgTest, AnEditIsSavedToTheServiceAndTheWindowGoes)
{
    const int id = server->AddDefinition("Alert A", "PL0000000001");
    StartAndSettle();
    ASSERT_NE(Alerts().CheckIfAlertExist(id), nullptr);
    CloudAlertDefinitionDlg& dlg = Open(Alerts().CheckIfAlertExist(id));
    SetSide(dlg.GetBuySubDlg(), 1, 2, L"101,25");
    // The window is gone when the command is done, but the request travels separately, hence the
    // wait for the PUT.
    dlg.SendMessage(WM_COMMAND, MakeWParam(IDOK, BN_CLICKED));
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("PUT", "/rest/alertdefinition/") == 1; }));
    const auto requests = server->GetRequests();
    const auto edit = std::find_if(requests.begin(), requests.end(),
                                   [](const auto& request) { return request.method == "PUT"; });
    ASSERT_NE(edit, requests.end());
    EXPECT_EQ(edit->target, "/rest/alertdefinition/" + std::to_string(id));
    // "101,25" typed with a comma must leave as a number with a point and six decimals, whatever
    // the window shows.
    EXPECT_NE(edit->body.find("<buy_value>101.250000</buy_value>"), std::string::npos) << edit->body;
    // The id goes in the address of the request; the body of an edit carries no unique id.
    EXPECT_EQ(edit->body.find("uniqueid"), std::string::npos);
    EXPECT_NE(edit->body.find("<isin>PL0000000001</isin>"), std::string::npos);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(mediator.questions.empty());
}
