/*
 * Checks how property grid items turn typed values into text and back, and how font and pen
 * records survive conversion to bytes and hex text. A table from Cases feeds one test that puts
 * each kind of item through the same steps: show, re-read its own text, accept an edit, refuse bad
 * ones. The remaining tests cover what the text alone doesn't show, such as typed getters,
 * masking, input handling and the file dialog. The dialog is replaced through a static hook, which
 * outlives an item and has to be reset by the test that sets it.
 */
#include "platform/ui/LogFontRecord.h"
#include "platform/ui/LogPenRecord.h"
#include "platform/kit/PropertyGridItemBool.h"
#include "platform/kit/PropertyGridItemColor.h"
#include "platform/kit/PropertyGridItemDate.h"
#include "platform/kit/PropertyGridItemDateAndTime.h"
#include "platform/kit/PropertyGridItemDouble.h"
#include "platform/kit/PropertyGridItemEnum.h"
#include "platform/kit/PropertyGridItemFilePath.h"
#include "platform/kit/PropertyGridItemFont.h"
#include "platform/kit/PropertyGridItemLimitedNumber.h"
#include "platform/kit/PropertyGridItemPen.h"
#include "platform/kit/PropertyGridItemReadOnly.h"
#include "platform/kit/PropertyGridItemSize.h"
#include "platform/kit/PropertyGridItemTime.h"
#include "platform/ui/FileDialog.h"
#include "platform/util/BinaryStringSerializer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the table: how to build an item and the texts it must show, accept and refuse. To
// cover a new kind of item, add a row to Cases.
struct RoundTrip {
    const char* kind;
    // A factory rather than an item, so the row stays copyable, as the initializer list in Cases
    // requires, although it yields a unique_ptr.
    std::function<std::unique_ptr<PropertyGridItem>()> make;
    std::wstring shown;              // the value's text as made
    std::wstring typed;              // an edit that reads
    std::wstring readBack;           // the text after it
    // May be empty, as for plain text and file paths, where the table lists no text that is
    // refused.
    std::vector<std::wstring> wrong; // edits that do not read
};

COleDateTime At(int y, int mo, int d, int h, int mi, int s) { return COleDateTime(y, mo, d, h, mi, s); }

// Wrong edits sit close to the limits: 256 is one above a colour channel's range, 2147483648 one
// above a 32-bit int, 0 and 61 just outside the limits 1 to 60, and 2027-02-30 is no real day.
// Shown text can differ from what was typed: 2.5 comes back as 2,5, +443 as 443, and a font height
// of -13 is displayed as 13.
std::vector<RoundTrip> Cases()
{
    return {
        {"text", [] { return std::make_unique<PropertyGridItem>(L"Adres", L"proxy.example.pl"); }, L"proxy.example.pl",
         L"10.0.0.1", L"10.0.0.1", {}},
        {"colour", [] { return std::make_unique<PropertyGridItemColor>(L"Kolor", RGB(255, 128, 0)); }, L"255; 128; 0",
         L" 0;10 ; 200", L"0; 10; 200", {L"1; 2", L"256; 0; 0", L"a; b; c", L"1; 2; 3; 4"}},
        {"size", [] { return std::make_unique<PropertyGridItemSize>(L"Rozmiar", CSize{640, 480}); }, L"640; 480",
         L"-5; 7", L"-5; 7", {L"5", L"5; x", L"99999999999; 1"}},
        {"number", [] { return std::make_unique<PropertyGridItemNumber>(L"Port", 8080); }, L"8080", L"+443", L"443",
         {L"", L"12a", L"2147483648", L"1.5"}},
        {"limited number",
         [] { return std::make_unique<PropertyGridItemLimitedNumber>(L"Czas", 5, 1, 60, true); }, L"5", L"60", L"60",
         {L"0", L"61", L"-1"}},
        {"double", [] { return std::make_unique<PropertyGridItemDouble>(L"Krok", 0.1); }, L"0,1", L"2.5", L"2,5",
         {L"x", L"1e999", L"nan", L"1.2.3"}},
        {"yes/no", [] { return std::make_unique<PropertyGridItemBool>(L"Pokaż", true); }, L"Tak", L"Nie", L"Nie",
         {L"tak", L"1"}},
        {"yes/no with captions",
         [] {
             auto item = std::make_unique<PropertyGridItemBool>(L"Pozycja", false);
             // The captions replace the default pair for reading as well as for display, so Tak is
             // refused in this row.
             item->SetTrueFalseText(L"Góra", L"Dół");
             return item;
         },
         L"Dół", L"Góra", L"Góra", {L"Tak"}},
        {"date", [] { return std::make_unique<PropertyGridItemDate>(L"Data", At(2026, 12, 14, 18, 30, 15)); },
         L"2026-12-14", L"2027-02-28", L"2027-02-28", {L"2027-02-30", L"2027-2", L"14.12.2026"}},
        {"time", [] { return std::make_unique<PropertyGridItemTime>(L"Czas", At(2026, 12, 14, 9, 5, 7), true); },
         L"09:05:07", L"17:00:59", L"17:00:59", {L"24:00:00", L"17:00", L"17:00:60"}},
        {"time to minutes",
         [] { return std::make_unique<PropertyGridItemTime>(L"Czas", At(2026, 12, 14, 9, 5, 7), false); }, L"09:05",
         L"16:50", L"16:50", {L"16:50:00", L"x"}},
        {"date and time",
         [] { return std::make_unique<PropertyGridItemDateAndTime>(L"Od", At(2026, 12, 14, 9, 5, 7)); },
         L"2026-12-14 09:05:07", L"2025-01-02 03:04:05", L"2025-01-02 03:04:05", {L"2025-01-02", L"2025-01-02 3"}},
        {"font", [] { return std::make_unique<PropertyGridItemFont>(L"Czcionka", Font{L"Arial", -13, 700, true}); },
         L"Arial; 13; B; I", L"Tahoma; 11; U; S", L"Tahoma; 11; U; S",
         {L"Tahoma", L"; 11", L"Tahoma; x", L"Tahoma; 11; X", L"AVeryLongFaceNameThatDoesNotFitIn; 11"}},
        {"pen", [] { return std::make_unique<PropertyGridItemPen>(L"Linia", Pen{Pen::Dash, 2, RGB(1, 2, 3)}); },
         L"Kreskowa; 2; 1; 2; 3", L"Kropkowa; 1; 0; 0; 255", L"Kropkowa; 1; 0; 0; 255",
         {L"Falista; 1; 0; 0; 0", L"Kropkowa; 1; 0; 0", L"Ciągła; -1; 0; 0; 0"}},
        {"file path",
         [] { return std::make_unique<PropertyGridItemFilePath>(L"Plik", L"/tmp/a.wav", L"Dźwięk", L"Wav|*.wav||", L"wav"); },
         L"/tmp/a.wav", L"/tmp/b.wav", L"/tmp/b.wav", {}},
        {"option list",
         [] {
             auto item = std::make_unique<PropertyGridItemEnum>(L"Separator");
             item->AddConstraint(L"Przecinek", 0);
             item->AddConstraint(L"Średnik", 1);
             // Selects by data, not by position or caption; data 1 belongs to Średnik, which is
             // therefore the text shown first.
             item->SetCurrentData(1);
             return item;
         },
         L"Średnik", L"Przecinek", L"Przecinek", {L"Spacja", L""}},
    };
}

TEST(PropertyGridItemsTest, EveryKindShowsItsValueTakesAnEditAndKeepsItWhenAnEditDoesNotRead)
{
    for (const RoundTrip& c : Cases()) {
        SCOPED_TRACE(c.kind);
        auto item = c.make();
        EXPECT_EQ(item->GetValue(), c.shown);
        // Guards against a display format that the parser can't read, which would make an
        // untouched value fail when the editor is committed.
        EXPECT_TRUE(item->SetValue(item->GetValue())) << "its own text reads back";
        EXPECT_EQ(item->GetValue(), c.shown);
        EXPECT_TRUE(item->SetValue(c.typed));
        EXPECT_EQ(item->GetValue(), c.readBack);
        for (const std::wstring& wrong : c.wrong) {
            // Narrowing each wchar_t to char garbles Polish letters, but the string is used only
            // in the failure message.
            EXPECT_FALSE(item->SetValue(wrong)) << std::string(wrong.begin(), wrong.end());
            // Compared after every refused edit, so a parser that stores some fields before it
            // fails on a later one is caught, for example with "5; x" for a size.
            EXPECT_EQ(item->GetValue(), c.readBack);
        }
    }
}

TEST(PropertyGridItemsTest, TypedValuesFollowTheirText)
{
    PropertyGridItemTime time(L"Czas", COleDateTime(2026, 12, 14, 9, 5, 7), true);
    ASSERT_TRUE(time.SetValue(L"17:30:00"));
    EXPECT_EQ(time.GetDateTime(), COleDateTime(2026, 12, 14, 17, 30, 0)) << "the date part stays";

    PropertyGridItemFont font(L"Czcionka", Font{L"Arial", -13, 600});
    // The typed size is positive but is stored as a negative height, 15 becoming -15.
    ASSERT_TRUE(font.SetValue(L"Arial; 15"));
    EXPECT_EQ(font.GetFont(), (Font{L"Arial", -15, 600})) << "a semi-bold weight survives an edit of the size";
    // Naming B sets the weight explicitly, so the 600 that was kept until now gives way to
    // Font::Bold.
    ASSERT_TRUE(font.SetValue(L"Arial; 15; B"));
    EXPECT_EQ(font.GetFont().weight, Font::Bold);

    PropertyGridItemEnum list(L"Lista");
    list.AddConstraint(L"A", 10);
    list.AddConstraint(L"B", 20);
    // With nothing selected the data reads as -1, so an option whose data is -1 could not be told
    // apart from no selection.
    EXPECT_EQ(list.GetCurrentData(), -1);
    // Data that belongs to no option is refused.
    EXPECT_FALSE(list.SetCurrentData(30));
    ASSERT_TRUE(list.SetValue(L"B"));
    EXPECT_EQ(list.GetCurrentData(), 20);
    EXPECT_EQ(list.GetConstraints(), (std::vector<std::wstring>{L"A", L"B"}));
}

TEST(PropertyGridItemsTest, APasswordIsShownMaskedAndAReadOnlyItemTakesNoInput)
{
    PropertyGridItem password(L"Hasło", L"tajne");
    password.SetPassword(true);
    // One asterisk for each of the five characters; only the display text is masked, and GetValue
    // still returns the real one.
    EXPECT_EQ(password.GetDisplayText(), L"*****");
    EXPECT_EQ(password.GetValue(), L"tajne");

    PropertyGridItemReadOnly readOnly(L"Wersja", L"4.1");
    EXPECT_TRUE(readOnly.IsReadOnly());
    // True means that the item has dealt with the input itself, so these calls swallow keys and
    // clicks while the value stays 4.1.
    EXPECT_TRUE(readOnly.OnChar(L'x'));
    EXPECT_TRUE(readOnly.OnKeyDown(0x2E));
    EXPECT_TRUE(readOnly.OnLButtonDown({1, 1}));
    EXPECT_FALSE(readOnly.SetValue(L"5"));
    EXPECT_EQ(readOnly.GetDisplayText(), L"4.1");
}

TEST(PropertyGridItemsTest, ACheckBoxToggles)
{
    PropertyGridItemBool check(L"Aktywny", false);
    EXPECT_FALSE(check.OnChar(L' ')) << "a drop-down yes/no leaves the space bar to the grid";
    check.SetCheckBoxStyle();
    // A check box offers no list of choices; from here on the space bar and a click each flip the
    // value, false to true and back to false.
    EXPECT_TRUE(check.GetConstraints().empty());
    EXPECT_TRUE(check.OnChar(L' '));
    EXPECT_TRUE(check.GetBool());
    EXPECT_TRUE(check.OnLButtonDown({1, 1}));
    EXPECT_FALSE(check.GetBool());
}

TEST(PropertyGridItemsTest, AFilePathIsChosenInTheFileDialogWithItsFilter)
{
    FileDialog::Request asked;
    // The hook is static and its lambda captures the local asked by reference, so it must not stay
    // installed after this test returns.
    FileDialog::SetShower([&](const FileDialog::Request& request) {
        asked = request;
        return FileDialog::Answer{true, L"/home/u/alarm.wav", 0};
    });
    PropertyGridItemFilePath path(L"Plik", L"/tmp/a.wav", L"Dźwięk", L"Dźwięki (*.wav)|*.wav||", L"wav");
    EXPECT_TRUE(path.OnButton(nullptr));
    // Reset before the checks, because a failing ASSERT_EQ below returns at once and would skip a
    // reset placed at the end.
    FileDialog::SetShower({});
    EXPECT_EQ(path.GetValue(), L"/home/u/alarm.wav");
    EXPECT_EQ(asked.title, L"Dźwięk");
    // The starting folder comes from the item's current value, /tmp/a.wav without its file name.
    EXPECT_EQ(asked.folder, L"/tmp");
    // The filter text holds one pair of description and pattern, closed by a double bar. The count
    // is asserted because the next line indexes the first entry.
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].patterns, (std::vector<std::wstring>{L"*.wav"}));
}

TEST(PropertyGridItemsTest, FontAndPenRecordsRoundTripThroughTheirText)
{
    const Font font{L"Liberation Sans", -12, 700, true, false, true};
    const auto fontBytes = LogFontRecord::ToBytes(font);
    ASSERT_EQ(fontBytes.size(), LogFontRecord::Size);
    const std::wstring fontText = BinaryStringSerializer::ConvertBinToText(fontBytes);
    // Each byte takes two hex digits, so the first eight characters are the four bytes of the
    // height: -12 is 0xFFFFFFF4, stored lowest byte first.
    EXPECT_EQ(fontText.substr(0, 8), L"F4FFFFFF") << "height -12, little-endian";
    EXPECT_EQ(LogFontRecord::FromBytes(*BinaryStringSerializer::ConvertTextToBin(fontText)), font);

    const Font longFace{std::wstring(40, L'x')};
    // The name field has room for 32 characters including the terminating zero, so 40 are cut to
    // 31.
    EXPECT_EQ(LogFontRecord::FromBytes(LogFontRecord::ToBytes(longFace))->faceName, std::wstring(31, L'x'));
    auto noEnd = fontBytes;
    // The face name starts at byte 28; filling the rest with a nonzero byte leaves it without a
    // terminator, and such a record is refused.
    std::fill(noEnd.begin() + 28, noEnd.end(), 'x');
    EXPECT_FALSE(LogFontRecord::FromBytes(noEnd));
    EXPECT_FALSE(LogFontRecord::FromBytes({1, 2, 3}));

    const Pen pen{Pen::DashDot, 3, RGB(10, 20, 30)};
    // Four little-endian 32-bit fields: style 3, width 3, an unused zero, then the colour, where
    // 10, 20, 30 become 0A, 14, 1E and a zero byte.
    EXPECT_EQ(BinaryStringSerializer::ConvertBinToText(LogPenRecord::ToBytes(pen)), L"0300000003000000000000000A141E00");
    EXPECT_EQ(LogPenRecord::FromBytes(LogPenRecord::ToBytes(pen)), pen);
    // A font record is longer than the 16 bytes of a pen record, so it does not read as one.
    EXPECT_FALSE(LogPenRecord::FromBytes(fontBytes));

    // Refused are an odd number of digits, which leaves half a byte, and a character outside the
    // hex digits; upper and lower case may be mixed.
    EXPECT_FALSE(BinaryStringSerializer::ConvertTextToBin(L"ABC"));
    EXPECT_FALSE(BinaryStringSerializer::ConvertTextToBin(L"0G"));
    EXPECT_EQ(BinaryStringSerializer::ConvertTextToBin(L"0aFf"), (std::vector<std::uint8_t>{0x0A, 0xFF}));
}

} // namespace
