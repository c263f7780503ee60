/*
 * Checks the styles of four grid windows, from the numbering of their values through saving and
 * loading to the colours, pens and fonts they paint with. Kinds() describes every window kind in
 * one table, and most tests loop over it. The plain tests work on style objects and Settings trees
 * alone. The fixture tests open a window in its consumer, register a style in the shared
 * StylesContainer, preview or apply it by the id they get back, and look at the result through a
 * recording graphics object or the window's parameters.
 */
#include "platform/core/DataSeriesIds.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StyleValueRange.h"
#include "platform/core/StylesContainer.h"
#include "platform/core/ValueCS.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/details/DetailsWnd.h"
#include "platform/modules/details/StyleDetails.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/offers/OffersWnd.h"
#include "platform/modules/offers/StyleOffers.h"
#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorWnd.h"
#include "platform/modules/translist/StyleTransactionList.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/translist/TransListWnd.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// One grid window kind: its consumer, a new window of it and its numbering.
struct Kind {
    // Key for creating a style of this kind; the style must report the same name after it is
    // loaded.
    const wchar_t* typeName;
    // The kind's default look, which a new style has to match.
    std::function<GridLook()> look;
    std::function<std::unique_ptr<GridConsumer>()> consumer;
    // The caller owns the returned window: Open() hands it to the consumer, while the window file
    // test deletes its own.
    std::function<GridWnd*(GridConsumer&)> window;
    // One number serves twice: as the value id in the style and as the parameter in the look's
    // style part. These numbers start right after the text field keys, so two fields give 3 and
    // six give 7.
    int horizontal;
    int vertical;
    // In the look, the pen's style, colour and width follow this number at +1, +2 and +3; for the
    // details window that is 5, then 6, 7 and 8.
    int colouring;
    // Modes run from 0 to this count less one, so only a kind with 3 accepts mode 2.
    int modes;
    // How many text fields the style relates to. The style counts them from 1 and the look counts
    // parts from 0, so field 1 is part 0, and the part whose number equals this count holds the
    // style's own values.
    int keys;
};

// The window arguments are captured by value because the lambda outlives this call and may build
// several windows from them. Its static_cast holds only for a consumer made by the same Kind, so
// the two must not be mixed between entries.
template <class Consumer, class Window, class... Args>
Kind MakeKind(const wchar_t* typeName, GridLook (*look)(), int horizontal, int vertical, int colouring, int modes,
              int keys, Args... args)
{
    return {typeName,
            look,
            [] { return std::make_unique<Consumer>(); },
            [args...](GridConsumer& consumer) { return new Window(static_cast<Consumer&>(consumer), args...); },
            horizontal,
            vertical,
            colouring,
            modes,
            keys};
}

// Built once and shared, so references into it stay valid. Some tests pick a kind by position (0
// details, 1 offers, 2 transaction list), so a new entry belongs at the end.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds{
        MakeKind<DetailsCons, DetailsWnd>(StyleDetails::kTypeName, &DetailsCons::Look, 3, 4, 5, 2, 2, Asset()),
        MakeKind<OffersConsumer, OffersWnd>(StyleOffers::kTypeName, &OffersConsumer::Look, 4, 5, 6, 2, 3, Asset()),
        MakeKind<TransListCons, TransListWnd>(StyleTransactionList::kTypeName, &TransListCons::Look, 7, 8, 9, 3, 6,
                                              Asset()),
        MakeKind<TransactionsMonitorConsumer, TransactionsMonitorWnd>(StyleTransactionsMonitor::kTypeName,
                                                                      &TransactionsMonitorConsumer::Look, 3, 4, 5, 2,
                                                                      2, std::vector<Asset>{}),
    };
    return kinds;
}

// Narrows character by character, which is enough for type names in plain ASCII; the result is
// used in failure messages.
std::string Name(const Kind& kind)
{
    return std::string(kind.typeName, kind.typeName + wcslen(kind.typeName));
}

// Gives null when the created style is not a GridStyle. The first test asserts this for every
// kind; the window tests rely on it.
std::shared_ptr<GridStyle> NewStyle(const Kind& kind)
{
    return std::dynamic_pointer_cast<GridStyle>(StyleBase::CreateStyleFromTypeName(kind.typeName));
}

// The colours, pens and fonts a row was painted with.
class RecordingGraphics : public FixedPitchGraphics {
public:
    // The rectangle is dropped: the tests ask whether a colour was used somewhere in the row, not
    // where.
    void FillSolidRect(const CRect&, COLORREF colour) override { fills.push_back(colour); }
    void SetTextColor(COLORREF colour) override { texts.push_back(colour); }
    void DrawLine(CPoint, CPoint, const Pen& pen) override { lines.push_back(pen); }
    // The font is also passed on, so the base class keeps working with the font the row has
    // chosen.
    void SetFont(const Font& font) override
    {
        fonts.push_back(font);
        FixedPitchGraphics::SetFont(font);
    }
    // Larger than the 600 wide row that Paint() draws, so no part of the row lies outside the
    // clip.
    CRect GetClipBox() const override { return {0, 0, 2000, 2000}; }
    bool Filled(COLORREF colour) const { return std::ranges::find(fills, colour) != fills.end(); }
    bool Wrote(COLORREF colour) const { return std::ranges::find(texts, colour) != texts.end(); }
    bool Lined(const Pen& pen) const { return std::ranges::find(lines, pen) != lines.end(); }
    bool Used(const Font& font) const { return std::ranges::find(fonts, font) != fonts.end(); }
    // The records only grow, so each painting needs a new object; otherwise colours of an earlier
    // one would still be found.
    std::vector<COLORREF> fills, texts;
    std::vector<Pen> lines;
    std::vector<Font> fonts;
};

// The preview tests first check that this colour is absent from the default painting, so finding
// it later shows that the style was used.
constexpr COLORREF kMark = 0x0A0B0C;

TEST(GridStylesTest, EachKindNumbersItsValuesAndRoundTripsThem)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(Name(kind));
        const auto style = NewStyle(kind);
        ASSERT_NE(style, nullptr);
        // Taken from the consumer, not from the style, so the two sources of defaults are held to
        // each other.
        const GridLook old = kind.look();
        EXPECT_EQ(style->Look().values, old.values) << "a new style paints the kind's default look";
        EXPECT_EQ(style->Look().fonts, old.fonts);
        EXPECT_EQ(style->GetRelatedStyleKeys().size(), static_cast<std::size_t>(kind.keys));

        style->SetValue(kind.horizontal, 1);
        style->SetValue(kind.vertical, 1);
        style->SetValue(kind.colouring, 1);
        style->SetGdiObject(GridStyle::GridPen, Pen{Pen::Dash, 3, 0x445566});
        // The last field is used because it shows the shift between keys and parts: in the
        // transaction list, field 6 is read back as part 5.
        const auto last = style->GetRelatedStyle(kind.keys);
        last->SetValue(StyleTextField::FallBkColor, 0x112233);
        last->SetGdiObject(StyleTextField::FontParam, Font{L"Arial", -17});
        // Display parameters of the style part: grid lines, colouring, the pen after it.
        const GridLook look = style->Look();
        const int part = kind.keys;
        EXPECT_EQ(look.Value(part, kind.horizontal), 1);
        EXPECT_EQ(look.Value(part, kind.vertical), 1);
        EXPECT_EQ(look.Value(part, kind.colouring), 1);
        // The look orders the pen differently from the Pen initialiser: {Dash, 3, 0x445566} is
        // read back as style, then colour, then width.
        EXPECT_EQ(look.Value(part, kind.colouring + 1), Pen::Dash);
        EXPECT_EQ(look.Value(part, kind.colouring + 2), 0x445566);
        EXPECT_EQ(look.Value(part, kind.colouring + 3), 3);
        EXPECT_EQ(look.Value(kind.keys - 1, GridLook::kFallBackground), 0x112233);
        // The font height of -17 appears in the look as a size without its sign.
        EXPECT_EQ(look.Value(kind.keys - 1, GridLook::kFontSize), 17);

        Settings node;
        StyleBase::SafeSerialize(style, node);
        const auto loaded = std::dynamic_pointer_cast<GridStyle>(StyleBase::LoadStyle(node));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetTypeName(), kind.typeName);
        // Compares the whole look, so a value that was never set but got lost or shifted in saving
        // fails as well.
        EXPECT_EQ(loaded->Look().values, look.values);
        EXPECT_EQ(loaded->Look().fonts, look.fonts);
        // The mark that the user changed a value has to survive saving too, since copying from
        // another style depends on it.
        EXPECT_TRUE(loaded->IsChangedParameter(kind.colouring));
    }
}

// A style stored in the earlier numbering (one font, V<part>_<parameter>)
// is read into the text fields; written again it reads back the same.
TEST(GridStylesTest, AStyleInTheEarlierNumberingIsReadIntoTheNewOne)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(Name(kind));
        // Written by hand, because the current code saves only in the new numbering. The tree is
        // the same for every kind, although their new numbers differ.
        Settings node;
        node[L"StyleType"] = std::wstring(kind.typeName);
        node[L"StyleName"] = std::wstring(L"Dawny");
        node[L"FontFace"] = std::wstring(L"Verdana");
        node[L"FontHeight"] = -12;
        Settings& values = node[L"Values"];
        values[L"V0_3"] = 0x010101;
        values[L"V1_2"] = 0x020202;
        // A size for one part only: part 1 gets Verdana at -15 from it, while part 0 falls back to
        // the common height of -12.
        values[L"V1_12"] = 15;
        values[L"V0_5"] = -7;   // a damaged colour
        // Taken over unchanged, 1 would mean columns in the new numbering; it has to be translated
        // to rows.
        values[L"V6_9"] = 1;    // the earlier "not trends"
        // These marks are dropped rather than translated. Read as they stand, the 3 would mark the
        // horizontal grid of a details style as changed by the user.
        node[L"Changed"] = std::wstring(L"3,103");
        const auto style = std::dynamic_pointer_cast<GridStyle>(StyleBase::LoadStyle(node));
        ASSERT_NE(style, nullptr);
        const GridLook look = style->Look();
        const GridLook old = kind.look();
        EXPECT_EQ(look.Value(0, GridLook::kBackground), 0x010101);
        EXPECT_EQ(look.Value(1, GridLook::kFontColour), 0x020202);
        EXPECT_EQ(look.FontOf(1), (Font{L"Verdana", -15}));
        EXPECT_EQ(look.FontOf(0), (Font{L"Verdana", -12}));
        // The negative colour is refused, so the kind's default stays in place.
        EXPECT_EQ(look.Value(0, GridLook::kRiseBackground), old.Value(0, GridLook::kRiseBackground));
        EXPECT_EQ(look.Value(kind.keys, kind.colouring), GridStyleLayout::kRows);
        EXPECT_FALSE(style->IsStyleModified()) << "the marks were numbered the earlier way";

        Settings again;
        // This second saving uses the new numbering, so the reread style goes through the ordinary
        // loading path and must give the same look.
        StyleBase::SafeSerialize(style, again);
        const auto reread = std::dynamic_pointer_cast<GridStyle>(StyleBase::LoadStyle(again));
        ASSERT_NE(reread, nullptr);
        EXPECT_EQ(reread->Look().values, look.values);
        EXPECT_EQ(reread->Look().fonts, look.fonts);
    }
}

// Values out of range are refused or brought into range when read and when
// set; the transaction list alone has the third colouring mode.
TEST(GridStylesTest, OutOfRangeValuesAreRefusedOrClamped)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(Name(kind));
        const auto style = NewStyle(kind);
        Settings node;
        // Starts from a valid saved style, so the entries overwritten below are the only bad ones.
        StyleBase::SafeSerialize(style, node);
        node[L"V" + std::to_wstring(kind.horizontal)] = 5;
        node[L"V" + std::to_wstring(kind.colouring)] = 7;
        node[L"GridPenWidth"] = -1;
        node[L"GridPenStyle"] = 42;
        node[L"GridPenColor"] = 0xFF123456UL;
        const auto read = std::dynamic_pointer_cast<GridStyle>(StyleBase::LoadStyle(node));
        ASSERT_NE(read, nullptr);
        // A grid switch of 5 is brought to 1, whereas the unknown colouring mode 7 is refused and
        // leaves the default.
        EXPECT_EQ(read->GetValue(kind.horizontal), 1);
        EXPECT_EQ(read->GetValue(kind.colouring), style->GetValue(kind.colouring));
        // Each part of the pen is repaired separately: style 42 becomes solid, width -1 becomes 0,
        // and the colour loses its top byte, 0xFF123456 giving 0x123456.
        EXPECT_EQ(std::get<Pen>(*read->GetGdiObject(GridStyle::GridPen)), (Pen{Pen::Solid, 0, 0x123456}));

        read->SetValue(kind.colouring, 2);
        // Mode 2 is kept by the transaction list; the other kinds ignore it and stay on the
        // default they had after loading.
        EXPECT_EQ(read->GetValue(kind.colouring), kind.modes > 2 ? 2 : style->GetValue(kind.colouring));
        read->SetValue(kind.colouring, -1);
        read->SetGdiObject(GridStyle::GridPen, Pen{Pen::Dot, 99, 0x010203});
        // Only the lower bound is checked, because the value left after the refused -1 differs
        // between kinds.
        EXPECT_GE(read->GetValue(kind.colouring), 0);
        EXPECT_EQ(std::get<Pen>(*read->GetGdiObject(GridStyle::GridPen)).width, StyleValueRange::kMaxPenWidth);
    }
}

// A named style follows its origin only where the user changed nothing.
TEST(GridStylesTest, CopyFromSelectedStyleKeepsChangedValues)
{
    auto source = std::make_shared<StyleOffers>();
    source->SetValue(StyleOffers::HorizontalGrid, 1);
    source->SetValue(StyleOffers::VerticalGrid, 1);
    auto own = std::make_shared<StyleOffers>();
    // Setting the 0 explicitly marks the value as changed, so the source's 1 does not replace it.
    // The horizontal grid was never touched and takes the source's 1.
    own->SetValue(StyleOffers::VerticalGrid, 0);
    own->CopySettingsFromSelectedStyle(source);
    EXPECT_EQ(own->GetValue(StyleOffers::HorizontalGrid), 1);
    EXPECT_EQ(own->GetValue(StyleOffers::VerticalGrid), 0);
}

// Holds what the window tests share: a visible parent panel, the styles they registered and a
// folder for saved files.
class GridStyleWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_panel.Create(L"", WS_VISIBLE, {0, 0, 700, 400})); }
    // The container outlives each test, so every registered style has to be taken out again. One
    // test removes a style itself beforehand, which makes the removal here a second one for that
    // style. The folder may not exist, and remove_all accepts that.
    void TearDown() override
    {
        m_panel.DestroyWindow();
        for (const auto& style : m_added)
            StylesContainer::Instance().RemoveStyle(style);
        std::filesystem::remove_all(m_folder);
    }
    // Returns the id under which consumers find the style. Styles registered through here are
    // removed in TearDown, so tests should not call AddStyle directly.
    int AddNamed(const std::shared_ptr<StyleBase>& style)
    {
        m_added.push_back(style);
        return StylesContainer::Instance().AddStyle(style);
    }
    // A created window of the kind, active in its consumer.
    GridWnd& Open(const Kind& kind, GridConsumer& consumer)
    {
        GridWnd* window = consumer.OpenWindow(m_panel, std::unique_ptr<GridWnd>(kind.window(consumer)));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Draws one row straight into a new recorder, without a real screen paint. The height is asked
    // for at each call, so a previewed font that changes it is taken into account. Row 0 is the
    // first, and therefore odd, row.
    static RecordingGraphics Paint(GridWnd& window, int row)
    {
        RecordingGraphics graphics;
        window.GetHandler().OnPaintStart();
        window.GetHandler().DrawRow(graphics, row, {0, 0, 600, window.GetHandler().GetRowHeight(row)});
        return graphics;
    }

    Wnd m_panel;
    std::vector<std::shared_ptr<StyleBase>> m_added;
    std::filesystem::path m_folder = UniqueTestFolder("gridstyles");
};

// Each style parameter the style-edit tabs change shows in the window while
// the style is previewed, and goes with the preview.
TEST_F(GridStyleWindowTest, EveryKindPaintsWhatItsStyleSays)
{
    // One style parameter: how to set it, which row can show it, and how to recognise it in what
    // was painted.
    struct Case {
        const char* what;
        std::function<void(GridStyle&, const Kind&)> set;
        int row;
        std::function<bool(const RecordingGraphics&)> painted;
    };
    // Builds the setter for the common case of putting the mark colour into one parameter of one
    // text field.
    const auto field = [](int key, int parameter) {
        return [key, parameter](GridStyle& style, const Kind&) { style.GetRelatedStyle(key)->SetValue(parameter, kMark); };
    };
    const Font big{L"DejaVu Serif", -22, Font::Bold};
    const Case cases[] = {
        {"odd background", field(1, StyleTextField::BkColor), 0, [](const auto& g) { return g.Filled(kMark); }},
        {"even text", field(2, StyleTextField::TextColor), 1, [](const auto& g) { return g.Wrote(kMark); }},
        {"horizontal grid in the pen",
         [](GridStyle& style, const Kind& kind) {
             // The switch and the pen are set together, because the pen shows only where a grid
             // line is drawn.
             style.SetValue(kind.horizontal, 1);
             style.SetGdiObject(GridStyle::GridPen, Pen{Pen::Dash, 2, kMark});
         },
         0, [](const auto& g) { return g.Lined(Pen{Pen::Dash, 2, kMark}); }},
        {"vertical grid in the pen",
         [](GridStyle& style, const Kind& kind) {
             // Uses another dash style and width than the horizontal case, so the two pens cannot
             // be taken for each other.
             style.SetValue(kind.vertical, 1);
             style.SetGdiObject(GridStyle::GridPen, Pen{Pen::Dot, 3, kMark});
         },
         1, [](const auto& g) { return g.Lined(Pen{Pen::Dot, 3, kMark}); }},
        {"columns coloured",
         [](GridStyle& style, const Kind& kind) {
             // In column mode the even field colours every second column, so its background shows
             // even in row 0, which by rows would use the odd field.
             style.SetValue(kind.colouring, GridStyleLayout::kColumns);
             style.GetRelatedStyle(2)->SetValue(StyleTextField::BkColor, kMark);
         },
         0, [](const auto& g) { return g.Filled(kMark); }},
        {"odd font",
         [big](GridStyle& style, const Kind&) { style.GetRelatedStyle(1)->SetGdiObject(StyleTextField::FontParam, big); },
         0, [big](const auto& g) { return g.Used(big); }},
    };
    for (const Kind& kind : Kinds()) {
        const auto consumer = kind.consumer();
        GridWnd& window = Open(kind, *consumer);
        // Measured before the first preview, to compare with the height after the last one is
        // cancelled.
        const int height = window.GetHandler().GetRowHeight(0);
        for (const Case& c : cases) {
            SCOPED_TRACE(Name(kind) + ": " + c.what);
            const auto named = NewStyle(kind);
            c.set(*named, kind);
            const int id = AddNamed(named);
            // The check before the preview matters: without it, a case whose mark is part of the
            // default painting would pass for no reason.
            EXPECT_FALSE(c.painted(Paint(window, c.row)));
            EXPECT_TRUE(consumer->PreviewActiveStyle(id));
            EXPECT_TRUE(c.painted(Paint(window, c.row)));
            // All cases share one window, so each has to leave it as it was for the next.
            consumer->CancelActivePreviewStyle();
            EXPECT_FALSE(c.painted(Paint(window, c.row)));
        }
        // The larger font makes the rows higher.
        const auto named = NewStyle(kind);
        // The font goes to the even field, yet the height is read from row 0, an odd one: a larger
        // font in either field has to raise every row.
        named->GetRelatedStyle(2)->SetGdiObject(StyleTextField::FontParam, big);
        consumer->PreviewActiveStyle(AddNamed(named));
        EXPECT_GE(window.GetHandler().GetRowHeight(0), 33) << Name(kind);
        consumer->CancelActivePreviewStyle();
        EXPECT_EQ(window.GetHandler().GetRowHeight(0), height) << Name(kind);
        window.DestroyWindow();
    }
}

// The price cells of the offers take the price row's field; the trend
// colouring of the transaction list takes its rise and fall fields.
TEST_F(GridStyleWindowTest, OffersPriceRowAndTransactionTrends)
{
    const Kind& offersKind = Kinds()[1];
    const auto offers = offersKind.consumer();
    GridWnd& book = Open(offersKind, *offers);
    auto priced = std::make_shared<StyleOffers>();
    // The mark goes only into the price row's field, so it can reach row 0 only through the price
    // cells.
    priced->GetRelatedStyle(StyleOffers::PriceRow)->SetValue(StyleTextField::BkColor, kMark);
    EXPECT_FALSE(Paint(book, 0).Filled(kMark));
    offers->PreviewActiveStyle(AddNamed(priced));
    EXPECT_TRUE(Paint(book, 0).Filled(kMark));
    book.DestroyWindow();

    // The trend mode switched on by the display parameter, as the popup does.
    const Kind& listKind = Kinds()[2];
    const auto list = listKind.consumer();
    GridWnd& trades = Open(listKind, *list);
    const int part = listKind.keys;
    // A change is set first and takes effect with ApplyActiveParams. Part 6 is the list's own part
    // and parameter 9 its colouring; no other kind accepts the trend mode.
    list->ChangeActiveParam(part, listKind.colouring, GridStyleLayout::kTrends);
    list->ApplyActiveParams();
    EXPECT_EQ(list->GetActiveParam(part, listKind.colouring), GridStyleLayout::kTrends);
    // Switching back shows that the trend mode does not stick once it has been chosen.
    list->ChangeActiveParam(part, listKind.colouring, GridStyleLayout::kColumns);
    list->ApplyActiveParams();
    EXPECT_EQ(list->GetActiveParam(part, listKind.colouring), GridStyleLayout::kColumns);
    trades.DestroyWindow();
}

// A price that rose shows in the price row's rise colours, one that fell in
// its fall colours; an unchanged one in its plain colours.
TEST_F(GridStyleWindowTest, OffersMarkAPriceMoveInThePriceRowsColours)
{
    // Opens up the live data handler, so the test can deliver prices itself instead of waiting for
    // a feed.
    class Book : public OffersWnd {
    public:
        using OffersWnd::OffersWnd;
        using OffersWnd::OnLiveData;
    };
    OffersConsumer consumer;
    auto* book = static_cast<Book*>(consumer.OpenWindow(m_panel, std::make_unique<Book>(consumer, Asset())));
    ASSERT_NE(book, nullptr);
    // One batch with one state, for the same empty Asset the window was opened with, so that the
    // prices reach its row.
    const auto prices = [](double bid, double ask) {
        GridLiveFeed::Batch batch;
        CurrentState state;
        state.Set(DSProp(dsiBidPrice1, L"Kupno"), ValueCS(bid));
        state.Set(DSProp(dsiAskPrice1, L"Sprzedaż"), ValueCS(ask));
        batch.states.push_back({Asset(), state});
        return batch;
    };
    // Reads the colours in force for the price part instead of naming them, so the test holds when
    // the defaults change.
    const auto colour = [&consumer](int param) {
        return static_cast<COLORREF>(consumer.GetOdsParams(OffersWnd::kPricePart, param));
    };
    // The first prices have nothing to be compared with, so neither side counts as a move.
    book->OnLiveData(prices(10.0, 10.5));
    RecordingGraphics first = Paint(*book, 0);
    EXPECT_TRUE(first.Filled(colour(GridLook::kBackground)));
    EXPECT_FALSE(first.Filled(colour(GridLook::kRiseBackground)));
    // The bid goes from 10.0 to 10.1 and the ask from 10.5 to 10.4, so one painting has to show
    // both the rise and the fall colours.
    book->OnLiveData(prices(10.1, 10.4));
    RecordingGraphics moved = Paint(*book, 0);
    EXPECT_TRUE(moved.Filled(colour(GridLook::kRiseBackground))) << "the bid rose";
    EXPECT_TRUE(moved.Filled(colour(GridLook::kFallBackground))) << "the ask fell";
    EXPECT_TRUE(moved.Wrote(colour(GridLook::kRiseFontColour)));
    book->DestroyWindow();
}

// "Utwórz styl" takes the active window's style with the display parameters
// changed since written in; a named text field it relates to stays as it is.
TEST_F(GridStyleWindowTest, TheActiveStyleCarriesTheChangedDisplayParameters)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(Name(kind));
        const auto consumer = kind.consumer();
        GridWnd& window = Open(kind, *consumer);
        auto field = std::make_shared<StyleTextField>();
        field->SetValue(StyleTextField::BkColor, 0x303030);
        AddNamed(field);
        const auto named = NewStyle(kind);
        // The shared field becomes field 1 of the style, which is part 0 in the display parameters
        // changed below.
        named->SetRelatedStyle(1, field);
        const int id = AddNamed(named);
        consumer->PreviewActiveStyle(id);
        // Applying turns the preview into the window's own choice; the id then counts as its named
        // style.
        consumer->ApplyActivePreviewStyle();
        EXPECT_EQ(consumer->GetActiveStyle(), named) << "nothing changed: the style itself";

        const int part = kind.keys;
        consumer->ChangeActiveParam(part, kind.horizontal, 1);
        consumer->ChangeActiveParam(part, kind.colouring + 2, kMark);
        consumer->ChangeActiveParam(part, kind.colouring + 3, 4);
        // Part 0 comes from the shared field, so writing this change in place would alter every
        // style related to that field. The returned style needs a field of its own for it.
        consumer->ChangeActiveParam(0, GridLook::kBackground, 0x404040);
        consumer->ApplyActiveParams();
        // Left without ApplyActiveParams on purpose: the style asked for next must also contain a
        // change that is still pending.
        consumer->ChangeActiveParam(1, GridLook::kFontSize, 19);
        const auto current = std::dynamic_pointer_cast<GridStyle>(consumer->GetActiveStyle());
        ASSERT_NE(current, nullptr);
        EXPECT_NE(current, named);
        EXPECT_EQ(current->GetValue(kind.horizontal), 1);
        EXPECT_EQ(std::get<Pen>(*current->GetGdiObject(GridStyle::GridPen)).color, kMark);
        EXPECT_EQ(std::get<Pen>(*current->GetGdiObject(GridStyle::GridPen)).width, 4);
        EXPECT_EQ(current->Look().Value(0, GridLook::kBackground), 0x404040);
        EXPECT_EQ(current->Look().Value(1, GridLook::kFontSize), 19);
        EXPECT_EQ(field->GetValue(StyleTextField::BkColor), 0x303030) << "the named field is not written";
        // The registered style keeps its values as well; the changes exist only in the new object.
        EXPECT_EQ(named->GetValue(kind.horizontal), 0);

        // The theme export asks for the first named window style: changed
        // parameters make a style of the window's own.
        EXPECT_EQ(consumer->GetFirstNamedWindowStyleId(), StyleBase::OWN_STYLE_ID);
        // Dropping the changed parameters makes the window count as using its named style again.
        consumer->RestoreActiveParams();
        EXPECT_EQ(consumer->GetFirstNamedWindowStyleId(), id);
        consumer->PreviewActiveStyle(GridWnd::kDefaultStyleId);
        consumer->ApplyActivePreviewStyle();
        // A window on the default style has no named one, which is reported as 0.
        EXPECT_EQ(consumer->GetFirstNamedWindowStyleId(), 0);
        window.DestroyWindow();
    }
}

// A theme's style becomes the module's default: windows on the default
// repaint with it; an id of another kind leaves a new default style.
TEST_F(GridStyleWindowTest, SetModuleStyleRepaintsWindowsOnTheDefault)
{
    const Kind& kind = Kinds()[0];
    const auto consumer = kind.consumer();
    GridWnd& window = Open(kind, *consumer);
    const auto themed = NewStyle(kind);
    themed->GetRelatedStyle(1)->SetValue(StyleTextField::BkColor, kMark);
    // Nothing is previewed or applied here: the window repaints only because it still uses the
    // module's default.
    consumer->SetModuleStyle(AddNamed(themed));
    EXPECT_EQ(consumer->DefaultStyle(), themed);
    EXPECT_TRUE(Paint(window, 0).Filled(kMark));
    // An offers style cannot serve a details window, so the default becomes a fresh details style
    // and the mark disappears.
    consumer->SetModuleStyle(AddNamed(std::make_shared<StyleOffers>()));
    EXPECT_NE(consumer->DefaultStyle(), themed);
    EXPECT_FALSE(Paint(window, 0).Filled(kMark));
    window.DestroyWindow();
}

// A window file keeps its named style: by GUID, or carried in the file when
// the styles lack it; display parameters of the earlier numbering are read
// into this one.
TEST_F(GridStyleWindowTest, WindowFilesKeepTheirStyle)
{
    // The folder has to exist before the window is saved into it.
    std::filesystem::create_directories(m_folder);
    const Kind& kind = Kinds()[2];
    const auto consumer = kind.consumer();
    GridWnd& window = Open(kind, *consumer);
    const auto named = NewStyle(kind);
    named->GetRelatedStyle(1)->SetValue(StyleTextField::BkColor, kMark);
    named->SetName(L"Niesiony");
    consumer->PreviewActiveStyle(AddNamed(named));
    consumer->ApplyActivePreviewStyle();
    const std::wstring path = OPath::FromFsPath(m_folder / "lista.v4l");
    ASSERT_TRUE(consumer->SaveWindowToFile(&window, path, 0, true));
    window.DestroyWindow();
    // With the window closed and the style gone from the container, loading can get it only from
    // the file.
    StylesContainer::Instance().RemoveStyle(named);

    Settings tree;
    ASSERT_TRUE(tree.LoadFromFile(path, L"TransactionList"));
    // This window is never opened in the panel or given to the consumer, so the test owns it and
    // deletes it at the end.
    GridWnd* reopened = kind.window(*consumer);
    std::wstring error;
    // The qualified name calls the base class version directly, passing by an override in the
    // window's class.
    reopened->GridWnd::LoadState(tree, error);
    ASSERT_NE(reopened->GetStyleId(), GridWnd::kDefaultStyleId);
    const auto carried = StylesContainer::Instance().FindStyle(reopened->GetStyleId());
    ASSERT_NE(carried, nullptr);
    // Loading put the carried style into the container, so it has to be noted for removal in
    // TearDown.
    m_added.push_back(carried);
    EXPECT_EQ(carried->GetName(), L"Niesiony");
    EXPECT_EQ(reopened->Params().Get(0, GridLook::kBackground), static_cast<int>(kMark));

    // The earlier files told trends (2) from anything else, which were rows.
    Settings earlier;
    // A reference into the tree, so the numbering added to it later is part of the same tree when
    // that is loaded again.
    Settings& overrides = earlier[L"Overrides"];
    // The count says how many entries to read, here just Override0.
    overrides[L"Count"] = 1;
    overrides[L"Override0"][L"Part"] = kind.keys;
    overrides[L"Override0"][L"Param"] = kind.colouring;
    overrides[L"Override0"][L"Value"] = 1;
    // Without a numbering entry the file counts as an earlier one. The value 1 is not 2, so it is
    // read as rows.
    reopened->GridWnd::LoadState(earlier, error);
    EXPECT_EQ(reopened->Params().Get(kind.keys, kind.colouring), GridStyleLayout::kRows);
    // The same value 1 is now in the current numbering, where it means columns; the entry alone
    // decides how it is read.
    overrides[L"Numbering"] = GridDisplayParams::kNumbering;
    reopened->GridWnd::LoadState(earlier, error);
    EXPECT_EQ(reopened->Params().Get(kind.keys, kind.colouring), GridStyleLayout::kColumns);
    delete reopened;
}

} // namespace
