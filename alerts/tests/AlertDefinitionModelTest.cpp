/*
 * Drives AlertDefinitionModel as the alert window would, with drops, typed numbers, added and
 * removed rows, Confirm and Reset, and compares its rows, argument lines, messages and stored
 * alerts. The fixture makes a real module and hands the model three callbacks, for free names,
 * available sources and storing. A test begins with SetAlert, directly or through Begin, before it
 * touches rows; the one on number texts needs no model at all. A successful Confirm lets go of the
 * alert, so tests keep their own pointer to look at the result.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/AlertDefinitionModel.h"
#include "alerts/BLAlert.h"

namespace {

using Operand = SubExpressionRecord::EOperand;
constexpr int kBuy = AlertDefinitionModel::kBuySide;
constexpr int kSell = AlertDefinitionModel::kSellSide;

class AlertDefinitionModelTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        MakeModule();
        // The second callback reports a source as closed once its argument is in `gone`, so a test
        // can close a source without touching the module.
        model = std::make_unique<AlertDefinitionModel>(AlertDefinitionModel::Services{
            [this](const std::wstring& name) { return module->AlertNameAvailable(name); },
            [this](const AlertExprArgDesc& d) { return !gone.count(d); },
            [this](const std::shared_ptr<BLAlert>& alert) { module->StoreAlert(alert); }});
    }

    // A new alert as "Nowy alert" makes it.
    std::shared_ptr<BLAlert> Begin(const std::wstring& name = L"Alert (1)")
    {
        // The caller gets the same object the model edits. Its id stays -1 until a Confirm stores
        // it.
        auto alert = std::make_shared<BLAlert>();
        alert->IsNew = true;
        alert->GetProps().Name = name;
        model->SetAlert(alert);
        return alert;
    }
    // Rows are addressed by id and not by position, so an id fetched here stays good when rows are
    // added above it.
    std::uint64_t FirstRow(int side) { return model->Side(side).GetRows().front().GetId(); }
    // A complete buy row: the argument over a constant.
    void FillBuyRow(std::uint64_t row, const AlertExprArgDesc& argument, const std::wstring& value)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on. The drop on the left
        // also checks the buy side.
        ASSERT_TRUE(model->DropArgument(kBuy, row, Operand::Left, argument));
        ASSERT_TRUE(model->TypeConstant(kBuy, row, value));
    }
    std::vector<std::wstring> Lines() { return model->GetArgumentLines(); }
    // The expected text of an argument line: the name, a space and "Kurs".
    static std::wstring Line(const AlertExprArgDesc& d) { return d.GetArgumentName() + L" Kurs"; }

    std::unique_ptr<AlertDefinitionModel> model;
    std::set<AlertExprArgDesc> gone;
};

TEST_F(AlertDefinitionModelTest, NewRowsStartWithTheSidesOperator)
{
    Begin();
    EXPECT_EQ(model->Side(kBuy).GetRows().front().GetOperator(), SimpleExpr::Greater);
    EXPECT_EQ(model->Side(kSell).GetRows().front().GetOperator(), SimpleExpr::Less);
    EXPECT_FALSE(model->RemoveRow(kBuy, FirstRow(kBuy))) << "the last row stays";
}

TEST_F(AlertDefinitionModelTest, ArgumentListCountsUsesAndAssociatedFollowsReplacement)
{
    // Walks one model through a chain of edits, so each expectation rests on the uses left by the
    // steps before it.
    Begin();
    const auto a = Arg(1, L"A"), b = Arg(2, L"B"), c = Arg(3, L"C");
    const auto row1 = FirstRow(kBuy);
    const auto row2 = model->AddRow(kBuy);
    EXPECT_FALSE(model->Side(kBuy).IsChecked());
    ASSERT_TRUE(model->DropArgument(kBuy, row1, Operand::Right, a));
    EXPECT_FALSE(model->Side(kBuy).IsChecked()) << "a drop on the right leaves the side alone";
    ASSERT_TRUE(model->DropArgument(kBuy, row2, Operand::Left, b));
    EXPECT_TRUE(model->Side(kBuy).IsChecked()) << "a drop on the left checks the side";
    EXPECT_EQ(model->GetAssociatedArg(), a) << "the first argument dropped is associated";
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{Line(a), Line(b)}));

    // The only use of a goes, and with it its line; c is listed after b.
    ASSERT_TRUE(model->DropArgument(kBuy, row1, Operand::Right, c));
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{Line(b), Line(c)}));
    EXPECT_EQ(model->GetAssociatedArg(), c) << "the replacement takes the association";

    // The same argument twice is one line; one use going keeps it.
    const auto row3 = model->AddRow(kBuy);
    // b now has two uses, in row2 and row3. Removing row3 leaves one, so its line must stay.
    ASSERT_TRUE(model->DropArgument(kBuy, row3, Operand::Left, b));
    EXPECT_EQ(Lines().size(), 2u);
    ASSERT_TRUE(model->RemoveRow(kBuy, row3));
    EXPECT_EQ(Lines().size(), 2u);
    // A typed number gives its argument back.
    ASSERT_TRUE(model->TypeConstant(kBuy, row1, L"12,50"));
    EXPECT_EQ(Lines(), std::vector<std::wstring>{Line(b)});
    EXPECT_EQ(model->GetAssociatedArg(), b) << "nothing in its place: the first entry";
    // "12,50" is read as 12 + 5/10 + 0/100, so the value is 12.5 while the precision keeps both
    // typed decimals.
    const auto& typed = model->Side(kBuy).GetRows().front().GetConstant(Operand::Right);
    EXPECT_DOUBLE_EQ(typed.GetValue(), 12.5);
    EXPECT_EQ(typed.GetPrecision(), 2u);
    EXPECT_FALSE(model->DropArgument(kBuy, row1, Operand::Left, AlertExprArgDesc())) << "no argument: refused";
    EXPECT_FALSE(model->TypeConstant(kBuy, row1, L"")) << "an empty text changes nothing";
}

TEST_F(AlertDefinitionModelTest, NumbersAreDecimalTexts)
{
    // The refused texts each break one rule: no digits at all, a second separator, a sign alone,
    // an exponent. "12," is accepted with no decimals.
    const struct {
        const wchar_t* text;
        bool ok;
        double value;
        unsigned precision;
    } cases[] = {{L"5", true, 5, 0},     {L"-2.25", true, -2.25, 2}, {L"0,1", true, 0.1, 1},
                 {L"12,", true, 12, 0},  {L"abc", false, 0, 0},      {L"1.2.3", false, 0, 0},
                 {L"-", false, 0, 0},    {L"1e5", false, 0, 0}};
    for (const auto& c : cases) {
        const auto number = SubExpressionRecord::ParseNumber(c.text);
        // Must be an ASSERT: the lines below dereference the number.
        ASSERT_EQ(number.has_value(), c.ok) << testing::PrintToString(std::wstring(c.text));
        if (c.ok) {
            EXPECT_DOUBLE_EQ(number->value, c.value);
            EXPECT_EQ(number->precision, c.precision);
        }
    }
}

TEST_F(AlertDefinitionModelTest, ConfirmAnswersTheFirstFailingCheckInOrder)
{
    const auto other = Arg(7, L"PKO");
    auto stored = std::make_shared<BLAlert>();
    stored->GetProps().Name = L"Zajęta";
    // Occupies the name that the repeated-name case then tries to take.
    module->StoreAlert(stored);

    // Each case leaves one fault for Confirm to find. FillBuyRow checks the buy side by its left
    // drop, which is why the first case has to uncheck it again by hand.
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::wstring message;
    } cases[] = {
        {"no side checked, rows filled", [&] { FillBuyRow(FirstRow(kBuy), other, L"1"); model->Side(kBuy).SetChecked(false); },
         L"Przynajmniej jeden alert kierunkowy musi być zdefiniowany.\n"},
        {"checked side with an empty row", [&] { model->Side(kSell).SetChecked(true); },
         L"Nie wszystkie wybrane alerty kierunkowe zostały zdefiniowane poprawnie.\n"},
        {"half row on the buy side", [&] { model->DropArgument(kBuy, FirstRow(kBuy), Operand::Left, other); },
         L"Nieprawidłowy warunek alertu"},
        {"empty name", [&] { FillBuyRow(FirstRow(kBuy), other, L"1"); model->Props().Name.clear(); },
         L"Nieprawidłowy parametr alertu. Pusta nazwa."},
        {"another alert's name", [&] { FillBuyRow(FirstRow(kBuy), other, L"1"); model->Props().Name = L"Zajęta"; },
         L"Nieprawidłowy parametr alertu. Powtórzona nazwa"},
        {"no associated argument",
         [&] { model->Side(kBuy).SetChecked(true); model->TypeConstant(kBuy, FirstRow(kBuy), L"1");
               // Two constants pass the row check, but no argument was ever dropped, so nothing is
               // associated. The left constant is set straight on the row, and the side is checked
               // by hand because no left drop did it.
               model->Side(kBuy).GetRows().front().SetConstant(Operand::Left, 2, 0); },
         L"Niepoprawny argument powiązany"},
        {"a source closed", [&] { FillBuyRow(FirstRow(kBuy), other, L"1"); gone.insert(other); },
         L"Co najmniej jedno źródło argumentu zostało zamknięte/zniszczone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A source closed by one case must not count in the next, and Begin gives each case a
        // fresh alert and rows.
        gone.clear();
        const auto alert = Begin();
        c.arrange();
        const auto message = model->Confirm();
        // Must be an ASSERT, since the message is dereferenced next.
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, c.message);
        EXPECT_EQ(model->GetAlert(), alert) << "the window stays open on the alert";
        // The alert was not stored, so it has no id yet.
        EXPECT_EQ(alert->GetId(), -1);
    }
}

TEST_F(AlertDefinitionModelTest, HalfRowMarksTheMissingOperandAndSkipsTheSellSide)
{
    Begin();
    const auto a = Arg(1);
    // Both sides get the same half row, and each left drop checks its side. Confirm stops at the
    // buy side, so only that row may carry a mark.
    model->DropArgument(kBuy, FirstRow(kBuy), Operand::Left, a);
    model->DropArgument(kSell, FirstRow(kSell), Operand::Left, a);
    ASSERT_TRUE(model->Confirm().has_value());
    EXPECT_TRUE(model->Side(kBuy).GetRows().front().IsInvalid(Operand::Right));
    EXPECT_FALSE(model->Side(kSell).GetRows().front().IsInvalid(Operand::Right)) << "not examined";
    EXPECT_FALSE(model->Side(kBuy).GetRows().front().IsInvalid(Operand::Left));
}

TEST_F(AlertDefinitionModelTest, ConfirmStoresTheAlertAndItsOwnNamePasses)
{
    const auto a = Arg(1);
    const auto alert = Begin();
    FillBuyRow(FirstRow(kBuy), a, L"10");
    model->Props().Window = true;
    model->Props().OnlyOnce = true;
    // No message means success.
    ASSERT_FALSE(model->Confirm().has_value());
    EXPECT_EQ(model->GetAlert(), nullptr) << "the window hides";
    ASSERT_EQ(module->GetAlertsList().GetAlertIds().size(), 1u);
    const int id = alert->GetId();
    EXPECT_NE(id, -1);
    EXPECT_EQ(alert->GetAssociatedArg(), a);
    EXPECT_TRUE(alert->GetProps().Window);
    // Nothing was dropped on the sell side, so it was never checked.
    EXPECT_FALSE(alert->GetSellSide().IsEnabled()) << "an unchecked side with an empty row is not stored";
    EXPECT_EQ(alert->GetSellSide().GetExpressionsCount(), 0u);
    EXPECT_EQ(alert->GetBuySide().GetExpressionsCount(), 1u);

    // Editing a copy: the unchanged name is the alert's own.
    auto copy = module->GetAlertsList().CloneAlert(id);
    // Marks the clone as an existing alert under edit. Its name is already held by the stored
    // alert, and ValidateName must still let it through.
    copy->IsNew = false;
    // A trace of an earlier firing, set so that the test can see whether Confirm wipes it when
    // OnlyOnce goes from true to false.
    copy->GetProps().LastGenerated = AlertCommon::edatBuy;
    model->SetAlert(copy);
    EXPECT_TRUE(model->ValidateName());
    model->Props().OnlyOnce = false;
    ASSERT_FALSE(model->Confirm().has_value());
    EXPECT_EQ(copy->GetProps().LastGenerated, unsigned(AlertCommon::edatBuy)) << "switching off keeps it";
}

TEST_F(AlertDefinitionModelTest, StoreRowsAfterRemovalAndInsertionInTheMiddle)
{
    const auto a = Arg(1), b = Arg(2), c = Arg(3), d = Arg(4);
    auto original = std::make_shared<BLAlert>();
    original->GetProps().Name = L"Trzy";
    original->GetBuySide().SetEnabled(true);
    // Builds three rows, a over 1, b over 2 and c over 3, the constant being i + 1. The differing
    // numbers show later which expression ended up where.
    for (const auto& [i, arg] : std::vector<std::pair<int, AlertExprArgDesc>>{{0, a}, {1, b}, {2, c}}) {
        auto& e = original->GetBuySide().AddExpression(static_cast<std::size_t>(i));
        e.SetOperandArg(arg, SimpleExpr::Left);
        e.GetConstant(SimpleExpr::Right).Set(i + 1, 0);
        e.GetConstant(SimpleExpr::Right).SetConstant(true);
    }
    original->SetAssociatedArg(a);
    module->StoreAlert(original);
    const int id = original->GetId();

    auto copy = module->GetAlertsList().CloneAlert(id);
    model->SetAlert(copy);
    ASSERT_EQ(model->Side(kBuy).GetRows().size(), 3u);
    EXPECT_EQ(Lines().size(), 3u);
    // Remove the second, put a new one in its place, add one more at the top.
    ASSERT_TRUE(model->RemoveRow(kBuy, model->Side(kBuy).GetRows()[1].GetId()));
    const auto middle = model->AddRow(kBuy, 1);
    FillBuyRow(middle, d, L"9");
    const auto top = model->AddRow(kBuy, 0);
    FillBuyRow(top, b, L"0,5");
    ASSERT_FALSE(model->Confirm().has_value());

    auto& side = copy->GetBuySide();
    ASSERT_EQ(side.GetExpressionsCount(), 4u);
    const std::vector<AlertExprArgDesc> expected{b, a, d, c};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(side.GetExpression(i).GetArgument(SimpleExpr::Left), expected[i]) << i;
        // The stored indexes must follow the new order without gaps.
        EXPECT_EQ(side.GetExpression(i).GetIndex(), static_cast<int>(i));
    }
    EXPECT_DOUBLE_EQ(side.GetExpression(0).GetConstant(SimpleExpr::Right).GetValue(), 0.5);
    // Row c kept its constant 3 although it moved from place 2 to place 3, so the untouched row
    // was stored with its own content.
    EXPECT_DOUBLE_EQ(side.GetExpression(3).GetConstant(SimpleExpr::Right).GetValue(), 3);
}

TEST_F(AlertDefinitionModelTest, CancelLeavesTheStoredAlertAlone)
{
    const auto a = Arg(1), b = Arg(2);
    const auto alert = Begin();
    FillBuyRow(FirstRow(kBuy), a, L"1");
    model->AddRow(kBuy);
    // AddRow without a position puts the row at the end, here at index 1.
    FillBuyRow(model->Side(kBuy).GetRows()[1].GetId(), b, L"2");
    ASSERT_FALSE(model->Confirm().has_value());
    const int id = alert->GetId();

    // The editor works on a clone, so removing a row and then calling Reset instead of Confirm
    // must not reach the stored alert.
    model->SetAlert(module->GetAlertsList().CloneAlert(id));
    model->RemoveRow(kBuy, FirstRow(kBuy));
    model->Reset();
    // A fresh clone shows what the list holds: still both expressions.
    EXPECT_EQ(module->GetAlertsList().CloneAlert(id)->GetBuySide().GetExpressionsCount(), 2u);
    EXPECT_TRUE(Lines().empty()) << "a hidden window keeps no arguments";
}

TEST_F(AlertDefinitionModelTest, VanishedArgumentEmptiesItsCellsAndTheAssociation)
{
    Begin();
    const auto a = Arg(1, L"A"), b = Arg(2, L"B");
    const auto row1 = FirstRow(kBuy);
    // The same argument stands on both sides of one row, so one vanished argument has to empty two
    // cells.
    model->DropArgument(kBuy, row1, Operand::Left, a);
    model->DropArgument(kBuy, row1, Operand::Right, a);
    model->DropArgument(kSell, FirstRow(kSell), Operand::Left, b);
    ASSERT_EQ(model->GetAssociatedArg(), a);

    // Queued from another thread and applied on this one. The join comes first, so the entry is
    // certain to be there when it is applied.
    std::thread worker([&] { model->QueueVanishedArgument(a); });
    worker.join();
    EXPECT_TRUE(model->ApplyVanishedArgument());
    EXPECT_FALSE(model->ApplyVanishedArgument()) << "one entry per message";
    const auto& row = model->Side(kBuy).GetRows().front();
    EXPECT_FALSE(row.IsOperandSet(Operand::Left));
    EXPECT_FALSE(row.IsOperandSet(Operand::Right));
    EXPECT_EQ(row.NameText(Operand::Left), L"tu przeciągnij warunek (pole lub wykres)");
    EXPECT_EQ(row.ValueText(Operand::Right), L"tu przeciągnij warunek lub wpisz wartość");
    EXPECT_EQ(Lines(), std::vector<std::wstring>{Line(b)});
    // The associated argument itself vanished, so the association passes to b, the only one left
    // in the list.
    EXPECT_EQ(model->GetAssociatedArg(), b);
    // The buy side is still checked from the first drop, but its row is now empty, so Confirm
    // refuses it.
    EXPECT_EQ(model->Confirm(), std::wstring(L"Nie wszystkie wybrane alerty kierunkowe zostały zdefiniowane poprawnie.\n"));
}

TEST_F(AlertDefinitionModelTest, DroppedAssociatedArgumentNeedNotBeUsed)
{
    Begin();
    const auto a = Arg(1), outside = Arg(9, L"WIG");
    FillBuyRow(FirstRow(kBuy), a, L"1");
    // An invalid description is refused.
    EXPECT_FALSE(model->DropAssociatedArg(AlertExprArgDesc()));
    ASSERT_TRUE(model->DropAssociatedArg(outside));
    // Fetched before Confirm, because the model gives up its alert on success.
    const auto alert = model->GetAlert();
    ASSERT_FALSE(model->Confirm().has_value());
    // The argument outside stands in no row, yet it is stored as the associated one in place of a.
    EXPECT_EQ(alert->GetAssociatedArg(), outside);
}

} // namespace
