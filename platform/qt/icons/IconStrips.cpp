#include "platform/qt/icons/IconStrips.h"

#include <utility>

namespace {

using namespace Glyphs;

// A command's own icon: one glyph as a 16x16 and, when largeId is not 0,
// a 32x32 resource.
struct IconPair {
    int smallId;
    int largeId;
    Glyph glyph;
};

constexpr IconPair kPairs[] = {
    // "Otwórz nowe okno" and the application menu's "Otwórz okno" page.
    {615, 416, Chart},
    {616, 421, Table},
    {621, 423, OrdersSheet},
    {617, 417, Details},
    {618, 419, Offers},
    {619, 422, Trades},
    {907, 908, TradesMonitor},
    {623, 420, Statistics},
    {862, 856, Chart},
    {866, 859, Table},
    {864, 861, OrdersSheet},
    {863, 857, Details},
    {865, 858, Offers},
    {867, 860, Trades},
    {915, 917, TradesMonitor},
    // Chart tools, alerts, windows.
    {624, 406, Inspector},
    {622, 407, Crosshair},
    {638, 639, Ruler},
    {634, 431, NewAlert},
    {620, 415, AlertsManager},
    // The "Alerty" tab.
    {633, 430, AlertActive},
    {635, 437, AlertOnlyOnce},
    {637, 436, AlertSynchronous},
    {636, 434, DeleteAlert},
    {433, 0, EditAlert},
    {435, 0, DeleteAllAlerts},
    {432, 0, ClearAlertsHistory},
    {604, 0, CloseAllWindows},
    {606, 0, SwitchWindows},
    {602, 0, MoveToScreen},
    // Collapsed groups.
    {816, 0, NewWindow},
    {793, 0, Chart},
    {792, 0, Bell},
    {796, 0, Windows},
    // Indicators and formulas.
    {654, 655, StandardIndicators},
    {650, 651, Averages},
    {652, 653, Oscillators},
    {1491, 1492, UserFormulas},
    {614, 440, DefaultParameters},
    {1493, 1494, FormulaEditor},
    // Application menu and the new-screen tab.
    {408, 0, Exit},
    {584, 585, Exit},
    {580, 581, Update},
    {706, 707, Print},
    {872, 871, CsvFiles},
    {836, 837, About},
    {586, 587, Help},
    {582, 583, Options},
    {641, 640, NewScreen},
    // The files generator's tab.
    {885, 886, LockColumns},
    {763, 764, InsertInstrument},
    {631, 632, DownloadHistory},
    {904, 906, OpenFolder},
    // State buttons, in the order of their states.
    {895, 0, FontColour},
    {894, 0, FontColourRising},
    {893, 0, FontColourFalling},
    {892, 0, BackgroundColour},
    {891, 0, BackgroundColourRising},
    {890, 0, BackgroundColourFalling},
    {903, 0, FontLarger},
    {902, 0, FontSmaller},
    {919, 0, FontReset},
    {944, 0, CloseState},
    {928, 0, RestoreStyle},
    {945, 0, CreateStyle},
    {1358, 0, StepUp},
    {1357, 0, StepDown},
    // The images the central object hands to the module libraries.
    {726, 0, CloseState},
    {724, 0, Options},
    {702, 0, Windows},
    {889, 0, Statistics},
    {753, 0, RowInsertBefore},
    {751, 0, RowInsertAfter},
    {888, 0, Bell},
    {737, 0, DefaultParameters},
    {701, 465, Offers},
    {873, 0, Windows},
    {426, 0, StepUp},
    {427, 0, StepDown},
    {704, 0, Eraser},
    {517, 0, Duplicate},
    {854, 0, Chart},
    {855, 0, Table},
    {648, 0, CloseState},
    {667, 668, CloseState},
    {591, 0, DefaultParameters},
    // The chart tabs.
    {659, 0, ZoomIn},
    {658, 0, ZoomOut},
    {626, 477, ZoomArea},
    {660, 0, ShowAll},
    {331, 600, ShowAll},
    {629, 630, Interval},
    {644, 645, Interval},
    {628, 512, Synchronize},
    {1506, 1507, Splits},
    {1359, 0, Records},
    {1508, 1509, OpenInterest},
    {1369, 0, Chart},
    {1367, 0, Records},
    {505, 0, Margins},
    {937, 0, BackgroundColour},
    {939, 0, PointerColour},
    {930, 0, RestoreStyle},
    {926, 0, Options},
    {646, 647, AddPane},
    {649, 0, RemovePane},
    {642, 643, TimeAxisButton},
    {675, 676, AxisRange},
    {627, 508, RestoreStyle},
    {673, 674, Chart},
    {671, 672, Percent},
    {852, 853, Percent},
    {681, 682, LineChartIcon},
    {683, 684, ColumnChartIcon},
    {679, 680, BarChartIcon},
    {677, 678, CandleChartIcon},
    {656, 0, Synchronize},
    {657, 0, AxisRange},
    {663, 664, AxisRange},
    {592, 0, DefaultParameters},
    {1502, 1503, FormulaEditor},
    {805, 0, Interval},
    {806, 0, ZoomIn},
    {1427, 0, Chart},
    {803, 0, Interval},
    {804, 0, Options},
    {808, 0, AxisRange},
    {807, 0, AxisRange},
    {809, 0, Percent},
    {812, 0, Chart},
    {811, 0, FormulaEditor},
    // The orders sheet's tabs: the odd rows' and the new orders' colours,
    // its panels and its collapsed groups.
    {901, 0, FontColour},
    {900, 0, FontColourRising},
    {899, 0, FontColourFalling},
    {898, 0, BackgroundColour},
    {897, 0, BackgroundColourRising},
    {896, 0, BackgroundColourFalling},
    {911, 0, FontColour},
    {913, 0, BackgroundColour},
    {468, 0, Options},
    {467, 0, EyeOpen},
    {844, 845, Chart},
    {454, 0, Records},
    {459, 0, StepDown},
    {457, 0, Crosshair},
    {33804, 0, OrdersSheet},
    {815, 0, Windows},
    // The quote table's tabs, the grid windows' and the statistics' tabs.
    {411, 0, MoveToTop},
    {412, 0, MoveToBottom},
    {413, 0, MoveToStart},
    {414, 0, MoveToEnd},
    {761, 762, StepUp},
    {759, 760, StepDown},
    {765, 766, StepLeft},
    {767, 768, StepRight},
    {709, 710, Sort},
    {711, 0, SortAscending},
    {713, 0, SortDescending},
    {712, 0, AutoSort},
    {714, 715, AddNote},
    {716, 717, RemoveNote},
    {718, 719, RemoveAllNotes},
    {720, 721, Unpin},
    {722, 723, UnpinAll},
    {731, 732, Duplicate},
    {733, 0, MergeCells},
    {735, 0, SplitCells},
    {739, 0, CellStyle},
    {831, 0, SisterCells},
    {743, 744, HideRow},
    {747, 748, ShowRow},
    {749, 750, HideColumn},
    {755, 756, ShowColumns},
    {429, 0, ShowColumns},
    {757, 758, RemoveColumn},
    {745, 746, Search},
    {446, 0, HideScrollBar},
    {448, 0, HideScrollBar},
    {613, 0, RowCursor},
    {610, 0, OfferLines},
    {33050, 0, OfferLines},
    {708, 0, PricePrecision},
    {851, 0, SessionDate},
    {405, 0, Records},
    {404, 0, Table},
    {819, 0, Table},
    {820, 0, AddNote},
    {821, 0, Sort},
    {822, 0, Style},
    {823, 0, InsertInstrument},
    {824, 0, Style},
    {825, 0, MoveToTop},
    {826, 0, RowInsertAfter},
    {827, 0, Style},
    {828, 0, StepRight},
    {830, 0, Duplicate},
    {1428, 0, Details},
    {1429, 0, Trades},
    // "Formacje": the drawing tools and their collapsed groups.
    {553, 554, DrawGannFan},
    {557, 558, DrawGannLine},
    {555, 556, DrawGannGrid},
    {528, 0, DrawCycleLines},
    {527, 0, DrawPitchfork},
    {530, 0, DrawFan},
    {531, 0, DrawParallelChannel},
    {534, 0, DrawTriangle},
    {532, 0, DrawRectangle},
    {529, 0, DrawEllipse},
    {686, 0, DrawRegressionChannel},
    {546, 535, DrawFiboRetracement},
    {540, 541, DrawFiboProjection},
    {542, 543, DrawFiboTimeRange},
    {536, 537, DrawFiboArcs},
    {538, 539, DrawFiboFan},
    {544, 545, DrawFiboTimeZones},
    {561, 562, DrawSegment},
    {567, 568, DrawRay},
    {565, 566, DrawStraightLine},
    {563, 564, DrawAngleLine},
    {569, 570, DrawVerticalLine},
    {559, 560, DrawHorizontalLine},
    {571, 572, DrawSymbols},
    {533, 687, TextTool},
    {800, 0, DrawGannFan},
    {802, 0, DrawPitchfork},
    {799, 0, DrawFiboRetracement},
    {798, 0, Eraser},
    {801, 0, DrawSegment},
    {817, 0, DrawingModes},
    // The marks of the check-box galleries.
    {1364, 0, EyeClosed},
    {1365, 0, EyeOpen},
    {1366, 0, BlankMark},
    {1363, 0, GreenTick},
    // The context tabs of a selected drawing.
    {519, 0, DeleteMark},
    {573, 574, LabelTag},
    {523, 0, CandleChartIcon},
    {520, 0, ChannelLines},
    {525, 526, LevelLines},
    {575, 576, ExtendRays},
    {846, 847, ChainLink},
    {848, 0, BlankMark},
    {850, 0, LinkMark},
    // The chart window style's alert symbols, markers, drawing style and
    // series highlight.
    {690, 691, SymbolArrowUp},
    {692, 693, SymbolCircle},
    {694, 695, SymbolArrowDown},
    {696, 697, DrawSegment},
    {698, 699, LineColour},
};

// The chart wizard's chart-type and scale-type buttons: one 64x48 image
// each, drawn one unit to a pixel.
struct ButtonImage {
    int pngId;
    Glyph glyph;
};

constexpr ButtonImage kChartParamsButtons[] = {
    {333, LineChartType},   {335, ColumnChartType}, {337, BarChartType},          {339, CandleChartType},
    {340, LinearScaleType}, {341, FixedScaleType},  {342, TransactionScaleType}, {343, VolumeScaleType},
};

IconStrip Square(int pngId, int size, std::vector<Glyph> glyphs) { return {pngId, size, size, 16, std::move(glyphs)}; }

} // namespace

std::vector<IconStrip> AllIconStrips()
{
    std::vector<IconStrip> strips;
    for (const IconPair& pair : kPairs) {
        strips.push_back(Square(pair.smallId, 16, {pair.glyph}));
        if (pair.largeId != 0)
            strips.push_back(Square(pair.largeId, 32, {pair.glyph}));
    }
    // The application menu's file commands, in the order the menu gives them.
    // The large "Zarządzaj" and "Usuń" of the files generator; their small
    // icons are images the central object hands out.
    strips.push_back(Square(725, 32, {Options}));
    strips.push_back(Square(727, 32, {CloseState}));
    // The large icons of the tables' and grids' buttons whose small icons the
    // central object hands out.
    strips.push_back(Square(738, 32, {DefaultParameters}));
    strips.push_back(Square(752, 32, {RowInsertAfter}));
    strips.push_back(Square(754, 32, {RowInsertBefore}));
    strips.push_back(Square(842, 32, {ChainLink}));
    strips.push_back(Square(875, 32, {Windows}));
    strips.push_back(Square(278, 32, {OpenWindowFile, SaveWindow, SaveWindowV5, OpenDesktop, SaveDesktop, SaveDesktopV5,
                                      DataSources}));
    // Minimise, then expand the ribbon.
    strips.push_back(Square(700, 16, {MinimizeRibbon, ExpandRibbon}));
    // Display-style commands; the style chooser is the fifth small and the
    // third large icon.
    strips.push_back(Square(354, 16, {CopyStyle, SaveStyle, DiscardStyle, RestoreStyle, Style}));
    strips.push_back(Square(353, 32, {CopyStyle, SaveStyle, Style, DiscardStyle}));
    for (const ButtonImage& button : kChartParamsButtons)
        strips.push_back({button.pngId, 64, 48, 64, {button.glyph}});
    // The chart tabs' chart-type pictures and the time-scale gallery.
    const ButtonImage pictures[] = {{593, LinePlainPicture},   {594, LineStepPicture},   {595, LinePointsPicture},
                                    {588, ColumnPlainPicture}, {590, ColumnBasePicture}, {589, ColumnColouredPicture}};
    for (const ButtonImage& picture : pictures)
        strips.push_back({picture.pngId, 123, 68, 123, {picture.glyph}});
    strips.push_back({234, 60, 43, 64, {TransactionScaleType, LinearScaleType, FixedScaleType}});
    // The line colours of a drawing: the fifth image (the first four belong
    // to a placeholder no control carries).
    strips.push_back(Square(358, 16, {BlankMark, BlankMark, BlankMark, BlankMark, LineColour}));
    // The colouring and highlighting of the grid windows' style tabs.
    strips.push_back(Square(359, 16, {HighlightChanges, HighlightRowColour, CursorColour, AlternateColouring}));
    // The candle colours of a series: frames, then bodies, rising first.
    strips.push_back(Square(401, 16, {CandleFrameUp, CandleFrameDown, CandleBodyUp, CandleBodyDown}));
    // The style-edit tabs of charts: the preview types of a series style,
    // the pointer colour, the series style choosers (price, volume, open
    // interest), and the colours of a drawing's texts (connector, fill, label frame,
    // label background, label text, text).
    strips.push_back({403, 64, 48, 64, {LineChartType, ColumnChartType, BarChartType, CandleChartType}});
    strips.push_back(Square(597, 16, {Crosshair}));
    strips.push_back(Square(598, 32, {Crosshair}));
    strips.push_back(Square(607, 32, {CandleChartIcon, BarChartIcon, Chart}));
    strips.push_back(Square(608, 16, {CandleChartIcon, BarChartIcon, Chart}));
    strips.push_back(Square(705, 16, {ChainLink, BackgroundColour, LabelTag, BackgroundColourRising, FontColourRising,
                                      FontColour}));
    // The symbols of the drawing tools, in their id order.
    strips.push_back(Square(1600, 16, {SymbolArrowUp, SymbolArrowDown, SymbolCircle, SymbolCross, SymbolStar,
                                       SymbolFlag, SymbolExclamation, SymbolQuestion}));
    // The alert windows: side arrows and cloud marks of the grids, the
    // notification's icons and mark, the expression rows' buttons.
    strips.push_back({361, 10, 10, 10, {AlertBuyArrow}});
    // The statistics window's own picture, and the alert windows' (a window
    // icon, shrunk for the lists of open windows).
    strips.push_back(Square(506, 16, {Statistics}));
    strips.push_back(Square(481, 32, {AlertsManager}));
    strips.push_back({362, 10, 10, 10, {AlertSellArrow}});
    strips.push_back({1446, 24, 16, 24, {CloudFilledWhite}});
    strips.push_back({1505, 24, 16, 24, {CloudOutlineBlack}});
    strips.push_back(Square(1461, 24, {PopupBuy}));
    strips.push_back(Square(1462, 24, {PopupSell}));
    strips.push_back(Square(1447, 24, {PopupCloudBuy}));
    strips.push_back(Square(1448, 24, {PopupCloudSell}));
    strips.push_back(Square(1459, 20, {PopupMark}));
    strips.push_back(Square(1470, 14, {AddExpression}));
    strips.push_back(Square(329, 14, {AddExpression}));
    strips.push_back(Square(1471, 14, {RemoveExpression}));
    strips.push_back(Square(327, 14, {OperatorGreater, OperatorGreaterOrEqual, OperatorLess, OperatorLessOrEqual,
                                      OperatorEqual, OperatorNotEqual, RemoveExpression, RemoveExpressionSelected}));
    return strips;
}

IconStrip AppIconImage() { return Square(0, 256, {AppIcon}); }
