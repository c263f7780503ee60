/*
 * Checks how a settings node becomes a property grid item and how an edit in that item gets back
 * into the node. A node is given a name, type and value, wrapped in a parameter and passed to
 * MakeItem, whose result is compared with what is expected. For the way back, the item's text is
 * set, ReadPendingValue turns it into a pending value, and SettingsChanges holds that value until
 * Apply writes it. Two things outlive a single test and have to be put back by it: the OPath test
 * root and the StylesContainer singleton.
 */
#include "app/ParameterPropertyGrid.h"
#include "app/SettingsChanges.h"
#include "platform/core/CreateDisplayParameter.h"
#include "platform/core/GeneralSettingsParameter.h"
#include "platform/core/GeneralSettingsParameterStyle.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/SettingsWrapper.h"
#include "platform/ui/LogFontRecord.h"
#include "platform/ui/LogPenRecord.h"
#include "platform/kit/PropertyGridItemBool.h"
#include "platform/kit/PropertyGridItemColor.h"
#include "platform/kit/PropertyGridItemDate.h"
#include "platform/kit/PropertyGridItemDateAndTime.h"
#include "platform/kit/PropertyGridItemDouble.h"
#include "platform/kit/PropertyGridItemFilePath.h"
#include "platform/kit/PropertyGridItemFont.h"
#include "platform/kit/PropertyGridItemLimitedNumber.h"
#include "platform/kit/PropertyGridItemPen.h"
#include "platform/kit/PropertyGridItemReadOnly.h"
#include "platform/kit/PropertyGridItemSize.h"
#include "platform/kit/PropertyGridItemTime.h"
#include "platform/util/BinaryStringSerializer.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <typeinfo>

namespace {

// Returns the node itself, so a caller can go on in the same expression: Describe(n, evtInt) = 5
// sets name and type first and the value after them. The default name is not empty because a node
// without a display name gets no item, as the last row of Table() expects.
Settings& Describe(Settings& node, EVariableTypes type, const std::wstring& name = L"Parametr")
{
    SettingsWrapper(node).SetDisplayNameAndType(name, type);
    return node;
}

// The parameter is a local that is gone when this returns, while the item lives on. NodeOf on the
// item still has to give the node, so the node must outlive the item.
std::unique_ptr<PropertyGridItem> ItemFor(Settings& node)
{
    GeneralSettingsParameter parameter(&node);
    return ParameterPropertyGrid::MakeItem(parameter);
}

// A style of another kind, which a text-field parameter does not list.
class OtherKindStyle : public StyleTextField {
public:
    std::wstring GetTypeName() const override { return L"OtherKindStyle"; }
    // A kind is told by the address of its tag, not by the tag's value, so this class differs from
    // StyleTextField by having a static of its own.
    StyleType GetType() const override { return &kTag; }
    inline static const char kTag = 0;
};

// Gives the style a name, so that if the filter by kind failed, "Inny" would turn up in the list
// of choices and the comparison there would fail.
std::shared_ptr<StyleBase> StyleExampleOtherKind()
{
    auto style = std::make_shared<OtherKindStyle>();
    style->SetName(L"Inny");
    return style;
}

// One case of MakeItem: how to prepare an empty node, and the exact class of item it must lead to.
struct TableRow {
    const char* what;
    std::function<void(Settings&)> describe;
    const std::type_info* item; // null: no item
};

const std::vector<TableRow>& Table()
{
    // A type may have several rows because the additional info also decides the item. evtInt alone
    // gives PropertyGridItemNumber, with a numeric range PropertyGridItemLimitedNumber, and with
    // yes/no info nothing. evtDateTime gives a time item for formats "2" and "3", and a date and
    // time item for "1" or no format. The type_info pointers stay valid because typeid refers to
    // objects that live until the program ends.
    static const std::vector<TableRow> rows = {
        {"0 group", [](Settings& n) { Describe(n, evtGroup); }, &typeid(PropertyGridItemCategory)},
        {"1 colour", [](Settings& n) { Describe(n, evtColor) = 0xFF00FFul; }, &typeid(PropertyGridItemColor)},
        {"3 size", [](Settings& n) { Describe(n, evtSize) = CSize{3, 4}; }, &typeid(PropertyGridItemSize)},
        {"4 plain", [](Settings& n) { Describe(n, evtInt) = 5; }, &typeid(PropertyGridItemNumber)},
        {"4 numeric info",
         [](Settings& n) { Describe(n, evtInt).AdditionalInfo().numeric = Settings::NumericAdditionalInfo{1, 60, true}; },
         &typeid(PropertyGridItemLimitedNumber)},
        {"4 yes/no info",
         [](Settings& n) { Describe(n, evtInt).AdditionalInfo().yesNo = Settings::YesNoAdditionalInfo{}; }, nullptr},
        {"5 plain", [](Settings& n) { Describe(n, evtIntLimited); }, &typeid(PropertyGridItemNumber)},
        {"5 date info",
         [](Settings& n) { Describe(n, evtIntLimited).AdditionalInfo().dateTime = Settings::DateTimeAdditionalInfo{}; },
         nullptr},
        {"6 real", [](Settings& n) { Describe(n, evtDouble) = 0.5; }, &typeid(PropertyGridItemDouble)},
        {"7 yes/no", [](Settings& n) { Describe(n, evtBool) = true; }, &typeid(PropertyGridItemBool)},
        {"8 text", [](Settings& n) { Describe(n, evtText) = L"a"; }, &typeid(PropertyGridItem)},
        {"9 read-only text", [](Settings& n) { Describe(n, evtReadOnlyText) = L"a"; }, &typeid(PropertyGridItem)},
        {"10 read-only value", [](Settings& n) { Describe(n, evtReadOnlyValue) = L"a"; },
         &typeid(PropertyGridItemReadOnly)},
        {"11 path", [](Settings& n) { Describe(n, evtFilePath) = L"/a"; }, &typeid(PropertyGridItemFilePath)},
        {"14 format 2",
         [](Settings& n) { Describe(n, evtDateTime).AdditionalInfo().dateTime = Settings::DateTimeAdditionalInfo{L"2"}; },
         &typeid(PropertyGridItemTime)},
        {"14 format 3",
         [](Settings& n) { Describe(n, evtDateTime).AdditionalInfo().dateTime = Settings::DateTimeAdditionalInfo{L"3"}; },
         &typeid(PropertyGridItemTime)},
        {"14 other format",
         [](Settings& n) { Describe(n, evtDateTime).AdditionalInfo().dateTime = Settings::DateTimeAdditionalInfo{L"1"}; },
         &typeid(PropertyGridItemDateAndTime)},
        {"14 no format", [](Settings& n) { Describe(n, evtDateTime); }, &typeid(PropertyGridItemDateAndTime)},
        {"15 date", [](Settings& n) { Describe(n, evtDate); }, &typeid(PropertyGridItemDate)},
        {"16 font", [](Settings& n) { Describe(n, evtFont); }, &typeid(PropertyGridItemFont)},
        {"17 pen", [](Settings& n) { Describe(n, evtPen); }, &typeid(PropertyGridItemPen)},
        {"19 option list", [](Settings& n) { Describe(n, evtOptionList); },
         &typeid(ParameterPropertyGrid::OptionListPropertyGridItem)},
        {"20 style without a style parameter", [](Settings& n) { Describe(n, evtStyle); }, nullptr},
        {"21 password", [](Settings& n) { Describe(n, evtPassword); }, &typeid(PropertyGridItem)},
        {"2 unknown", [](Settings& n) { Describe(n, static_cast<EVariableTypes>(2)); }, nullptr},
        {"18 unknown", [](Settings& n) { Describe(n, static_cast<EVariableTypes>(18)); }, nullptr},
        {"no display name", [](Settings& n) { Describe(n, evtText, L""); }, nullptr},
    };
    return rows;
}

// Points OPath at a folder of the test's own. GoogleTest builds a new fixture object for each
// test, so m_root is made anew and is ready before SetUp uses it.
class ParameterPropertyGridTest : public testing::Test {
protected:
    void SetUp() override { OPath::SetTestRoot(OPath::FromFsPath(m_root)); }
    void TearDown() override
    {
        // The root is reset before the folder is deleted, so OPath is not left pointing at a
        // folder that is gone.
        OPath::SetTestRoot({});
        std::filesystem::remove_all(m_root);
    }
    std::filesystem::path m_root = UniqueTestFolder("parameter-grid-test");
};

TEST_F(ParameterPropertyGridTest, EachTypeGetsTheItemOfTheTableAndKeepsItsNode)
{
    for (const TableRow& row : Table()) {
        SCOPED_TRACE(row.what);
        // A new node for each row, since additional info left by an earlier row would change which
        // item is made.
        Settings node;
        row.describe(node);
        const auto item = ItemFor(node);
        if (row.item == nullptr) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        // Has to stop the test here: the lines below dereference the item, and typeid on a null
        // pointer's target throws.
        ASSERT_NE(item, nullptr);
        // typeid compares the dynamic class exactly, so a derived item does not pass for its base.
        // A row that expects PropertyGridItem wants the plain base class itself.
        EXPECT_EQ(typeid(*item), *row.item);
        EXPECT_EQ(ParameterPropertyGrid::NodeOf(*item), &node);
        // The class alone does not show this: text and read-only text both get a plain
        // PropertyGridItem, and just the flag tells them apart.
        EXPECT_EQ(item->IsReadOnly(), node.GetType() == evtReadOnlyText || node.GetType() == evtReadOnlyValue ||
                                          node.GetType() == evtGroup);
    }
    // ItemFor takes a non-const reference, so it is given a local copy. The copy must still count
    // as invalid and get no item.
    Settings invalid = Settings::InvalidVariable;
    EXPECT_EQ(ItemFor(invalid), nullptr);
}

TEST_F(ParameterPropertyGridTest, ItemsShowTheNodesValuesAsTheirDescriptionsSay)
{
    Settings root;
    Settings& limited = Describe(root[L"A"], evtIntLimited) = 7;
    // The range must be set before the item is made. Without it evtIntLimited gives a plain number
    // item, and the cast to a reference below would throw std::bad_cast.
    limited.AdditionalInfo().numeric = Settings::NumericAdditionalInfo{1, 60, true};
    const auto limitedItem = ItemFor(limited);
    const auto& number = dynamic_cast<const PropertyGridItemLimitedNumber&>(*limitedItem);
    EXPECT_EQ(number.GetNumber(), 7);
    EXPECT_EQ(number.GetMinimum(), 1);
    EXPECT_EQ(number.GetMaximum(), 60);
    EXPECT_TRUE(number.HasSpinButtons());

    Settings& captions = Describe(root[L"B"], evtBool) = false;
    // The first caption stands for true and the second for false, so the value false shows "Dół".
    captions.AdditionalInfo().yesNo = Settings::YesNoAdditionalInfo{L"Góra", L"Dół", false};
    EXPECT_EQ(ItemFor(captions)->GetValue(), L"Dół");
    Settings& check = Describe(root[L"C"], evtBool) = true;
    check.AdditionalInfo().yesNo = Settings::YesNoAdditionalInfo{{}, {}, true};
    // The temporary item lives until the end of the full expression, which is long enough for the
    // call on the cast reference.
    EXPECT_TRUE(dynamic_cast<PropertyGridItemBool&>(*ItemFor(check)).IsCheckBoxStyle());

    // The node holds the encrypted text. The item's value is the decrypted password, while its
    // display text hides it: the five letters of "tajne" show as five stars.
    Settings& password = Describe(root[L"D"], evtPassword) = Settings::CryptValue(L"tajne");
    const auto passwordItem = ItemFor(password);
    EXPECT_EQ(passwordItem->GetValue(), L"tajne");
    EXPECT_EQ(passwordItem->GetDisplayText(), L"*****");

    Settings& list = Describe(root[L"E"], evtOptionList) = 20;
    CreateDisplayParameter(list.OptionList(), L"Dziesięć", 10);
    CreateDisplayParameter(list.OptionList(), L"Dwadzieścia", 20);
    // Comes after the value and both options are in place, because the current option is found
    // from them: the value 20 belongs to "Dwadzieścia".
    SettingsWrapper(list).SelectCurrentOption();
    const auto listItem = ItemFor(list);
    EXPECT_EQ(listItem->GetValue(), L"Dwadzieścia");
    EXPECT_EQ(listItem->GetConstraints(), (std::vector<std::wstring>{L"Dziesięć", L"Dwadzieścia"}));

    Settings& path = Describe(root[L"F"], evtFilePath) = L"/tmp/a.wav";
    path.AdditionalInfo().filePath = Settings::FilePathAdditionalInfo{L"wav", L"Dźwięki|*.wav||"};
    const auto pathItem = ItemFor(path);
    EXPECT_EQ(dynamic_cast<PropertyGridItemFilePath&>(*pathItem).GetFilter(), L"Dźwięki|*.wav||");

    // Text that is not a font record does not cost the node its item; the item falls back to a
    // default Font.
    Settings& font = Describe(root[L"G"], evtFont) = L"not a record";
    EXPECT_EQ(dynamic_cast<PropertyGridItemFont&>(*ItemFor(font)).GetFont(), Font{}) << "a broken record shows defaults";
}

// Pending values written by the nodes' types: for each, the item is edited
// by its text, the pending value read from it and applied to the node.
struct ApplyRow {
    const char* what;
    std::function<void(Settings&)> describe;
    // Text as the user would enter it in the grid: parts are separated by semicolons, and the
    // decimal sign is a comma, so "2,25" must arrive as 2.25.
    std::wstring typed;
    std::function<void(const Settings&)> check;
};

TEST_F(ParameterPropertyGridTest, EditedItemsRoundTripThroughPendingValuesIntoTheirNodes)
{
    // Several checks use std::get on the node's value, which throws if the variant holds another
    // type. They therefore prove that an edit keeps the stored type, such as unsigned int for
    // "42", as well as the number.
    const std::vector<ApplyRow> rows = {
        {"colour keeps unsigned long", [](Settings& n) { Describe(n, evtColor) = 0ul; }, L"1; 2; 3",
         [](const Settings& n) { EXPECT_EQ(std::get<unsigned long>(n.GetValue()), RGB(1, 2, 3)); }},
        {"size", [](Settings& n) { Describe(n, evtSize) = CSize{}; }, L"8; 9",
         [](const Settings& n) { EXPECT_EQ(static_cast<CSize>(n), (CSize{8, 9})); }},
        {"whole keeps unsigned int", [](Settings& n) { Describe(n, evtInt) = 1u; }, L"42",
         [](const Settings& n) { EXPECT_EQ(std::get<unsigned int>(n.GetValue()), 42u); }},
        {"limited", [](Settings& n) {
             Describe(n, evtIntLimited) = 5;
             // The typed 60 is the maximum itself, so this row also shows that the upper limit is
             // allowed.
             n.AdditionalInfo().numeric = Settings::NumericAdditionalInfo{1, 60, false};
         }, L"60", [](const Settings& n) { EXPECT_EQ(static_cast<int>(n), 60); }},
        {"real", [](Settings& n) { Describe(n, evtDouble) = 1.0; }, L"2,25",
         [](const Settings& n) { EXPECT_EQ(static_cast<double>(n), 2.25); }},
        {"yes/no keeps bool", [](Settings& n) { Describe(n, evtBool) = true; }, L"Nie",
         [](const Settings& n) { EXPECT_EQ(std::get<bool>(n.GetValue()), false); }},
        {"text", [](Settings& n) { Describe(n, evtText) = L"a"; }, L"zażółć",
         [](const Settings& n) { EXPECT_EQ(static_cast<std::wstring>(n), L"zażółć"); }},
        {"path", [](Settings& n) { Describe(n, evtFilePath) = L"/a"; }, L"/b/c.wav",
         [](const Settings& n) { EXPECT_EQ(static_cast<std::wstring>(n), L"/b/c.wav"); }},
        {"date", [](Settings& n) { Describe(n, evtDate) = COleDateTime(2026, 1, 2, 3, 4, 5); }, L"2026-12-31",
         [](const Settings& n) { EXPECT_EQ(static_cast<COleDateTime>(n), COleDateTime(2026, 12, 31, 3, 4, 5)); }},
        {"time", [](Settings& n) {
             // Typing "16:50" replaces the time and keeps the day: 2026-01-02 03:04:05 becomes
             // 2026-01-02 16:50:00, with the seconds set to zero. The date row above is the
             // reverse, keeping 03:04:05 under a new day.
             Describe(n, evtDateTime) = COleDateTime(2026, 1, 2, 3, 4, 5);
             n.AdditionalInfo().dateTime = Settings::DateTimeAdditionalInfo{L"3"};
         }, L"16:50", [](const Settings& n) { EXPECT_EQ(static_cast<COleDateTime>(n), COleDateTime(2026, 1, 2, 16, 50, 0)); }},
        {"font as record text", [](Settings& n) { Describe(n, evtFont); }, L"Tahoma; 12; B",
         [](const Settings& n) {
             const auto bytes = BinaryStringSerializer::ConvertTextToBin(static_cast<std::wstring>(n));
             // An ASSERT inside a lambda leaves just the lambda. It guards the dereference below,
             // and the row loop then carries on.
             ASSERT_TRUE(bytes);
             // The typed size 12 is stored as the height -12, and "B" becomes the bold flag.
             EXPECT_EQ(LogFontRecord::FromBytes(*bytes), (Font{L"Tahoma", -12, Font::Bold}));
         }},
        {"pen as record text", [](Settings& n) { Describe(n, evtPen); }, L"Kropkowa; 2; 255; 0; 0",
         [](const Settings& n) {
             // The stored text is compared digit by digit first, 32 hex digits for 16 bytes, so a
             // change of the record's layout fails even if reading and writing still agree with
             // each other.
             EXPECT_EQ(static_cast<std::wstring>(n), L"020000000200000000000000FF000000");
             const auto bytes = BinaryStringSerializer::ConvertTextToBin(static_cast<std::wstring>(n));
             ASSERT_TRUE(bytes);
             EXPECT_EQ(LogPenRecord::FromBytes(*bytes), (Pen{Pen::Dot, 2, RGB(255, 0, 0)}));
         }},
        {"option list stores the option's value", [](Settings& n) {
             Describe(n, evtOptionList) = 10;
             CreateDisplayParameter(n.OptionList(), L"Dziesięć", 10);
             CreateDisplayParameter(n.OptionList(), L"Dwadzieścia", 20);
             SettingsWrapper(n).SelectCurrentOption();
         }, L"Dwadzieścia", [](const Settings& n) {
             // The node must receive the option's number, not the typed caption, and the current
             // option must move along with it: the second option added has ID 1.
             EXPECT_EQ(static_cast<int>(n), 20);
             EXPECT_EQ(n.OptionList().CurrentOptionID(), 1);
         }},
        {"password stored encrypted", [](Settings& n) { Describe(n, evtPassword) = L""; }, L"hasło",
         [](const Settings& n) {
             // This fails if the password is written as typed; the next check fails if the stored
             // text cannot be turned back into it.
             EXPECT_NE(static_cast<std::wstring>(n), L"hasło");
             EXPECT_EQ(Settings::DecryptValue(static_cast<std::wstring>(n)), L"hasło");
         }},
    };
    for (const ApplyRow& row : rows) {
        SCOPED_TRACE(row.what);
        Settings root;
        Settings& node = root[L"N"];
        row.describe(node);
        auto item = ItemFor(node);
        ASSERT_NE(item, nullptr);
        // SetValue reports whether the item took the text. If it refused, the old value would be
        // read below and the row would test nothing.
        ASSERT_TRUE(item->SetValue(row.typed));
        // Needs the node as well as the item, and may give no value, so the result is checked
        // before it is dereferenced.
        const auto pending = ParameterPropertyGrid::ReadPendingValue(*item, node);
        ASSERT_TRUE(pending);
        SettingsChanges changes;
        changes.Record(node, *pending);
        changes.Apply();
        // Apply writes the values but does not empty the list, so the one record is still counted.
        EXPECT_EQ(changes.Size(), 1u) << "pending until the dialog's groups are saved";
        row.check(node);
        // And the node shows the same text again.
        EXPECT_EQ(ItemFor(node)->GetValue(), item->GetValue());
    }
}

TEST_F(ParameterPropertyGridTest, TheLastPendingValueOfANodeWinsAndValuesOfTheWrongFormAreNotWritten)
{
    Settings root;
    Settings& count = Describe(root[L"Count"], evtInt) = 1;
    SettingsChanges changes;
    // Records are kept per node: the 6 replaces the 5, which leaves one entry, and Apply writes 6.
    changes.Record(count, 5);
    changes.Record(count, 6);
    EXPECT_EQ(changes.Size(), 1u);
    changes.Apply();
    EXPECT_EQ(static_cast<int>(count), 6);

    // Text is refused for a whole-number node even when it reads as a number; ApplyValue returns
    // false and the node stays at 6.
    EXPECT_FALSE(SettingsChanges::ApplyValue(count, std::wstring(L"7")));
    // Here the value has the right form, text for text, and is refused because of the read-only
    // type. The count node is read again after more children are added, so root must keep
    // references to its children valid.
    Settings& readOnly = Describe(root[L"R"], evtReadOnlyValue) = L"x";
    EXPECT_FALSE(SettingsChanges::ApplyValue(readOnly, std::wstring(L"y")));
    // The list has no options at all, so 3 matches none and the old value 1 stays.
    Settings& list = Describe(root[L"L"], evtOptionList) = 1;
    EXPECT_FALSE(SettingsChanges::ApplyValue(list, 3)) << "no such option";
    EXPECT_EQ(static_cast<int>(count), 6);
    EXPECT_EQ(static_cast<std::wstring>(readOnly), L"x");
    EXPECT_EQ(static_cast<int>(list), 1);
}

} // namespace

TEST_F(ParameterPropertyGridTest, AStyleParameterListsItsKindAndStoresTheChoiceWithACopy)
{
    StylesContainer& container = StylesContainer::Instance();
    // The container is shared by the whole process, and the exact list of names is compared below,
    // so styles left by other code have to go first.
    container.Release();
    auto blue = StyleTextField::CreateInstance();
    blue->SetName(L"Niebieski");
    // The colour has red in its low byte and blue in its high one, so 0xFF0000 is blue.
    blue->SetValue(StyleTextField::TextColor, 0xFF0000);
    auto green = StyleTextField::CreateInstance();
    green->SetName(L"Zielony");
    container.AddStyle(blue);
    container.AddStyle(green);
    container.AddStyle(StyleExampleOtherKind());

    Settings root;
    Settings& id = Describe(root[L"StyleId"], evtStyle, L"Styl");
    id = green->GetId();
    // Takes two nodes, one for the ID of the chosen style and one for a copy of that style,
    // together with the kind of style to list.
    GeneralSettingsParameterStyle parameter(id, root[L"StyleOwn"], StyleTextField::Type);
    // ItemFor does not serve here: it wraps the node in a plain GeneralSettingsParameter, and for
    // evtStyle that gives no item.
    const auto item = ParameterPropertyGrid::MakeItem(parameter);
    auto* styles = dynamic_cast<ParameterPropertyGrid::StylesListPropertyGridItem*>(item.get());
    ASSERT_TRUE(styles);
    // The names come in the order the styles were added, and "Inny" is left out because its kind
    // differs.
    EXPECT_EQ(styles->GetConstraints(), (std::vector<std::wstring>{L"Niebieski", L"Zielony"}));
    EXPECT_EQ(styles->GetValue(), L"Zielony");

    ASSERT_TRUE(styles->SetValue(L"Niebieski"));
    SettingsChanges changes;
    changes.Record(id, *ParameterPropertyGrid::ReadPendingValue(*styles, id));
    // Shown again before OK, the item has the pending choice.
    const auto again = ParameterPropertyGrid::MakeItem(parameter, &changes);
    // With the changes passed in, the pending choice wins over the node, which still holds the
    // green style's ID until Apply.
    EXPECT_EQ(again->GetValue(), L"Niebieski");
    EXPECT_EQ(static_cast<int>(id), green->GetId());

    changes.Apply();
    EXPECT_EQ(static_cast<int>(id), blue->GetId());
    // One record was made, for the ID node, yet after Apply the second node holds a full style as
    // well. Its colour must be that of the blue style.
    const auto copy = StyleBase::LoadStyle(root[L"StyleOwn"]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetValue(StyleTextField::TextColor), 0xFF0000);
    // Empties the shared container again, so that the styles added here do not show up in later
    // tests.
    container.Release();
}
