#pragma once

class IconCanvas;

// The program's icon glyphs, each drawn in the grid of one cell.
namespace Glyphs {

using Glyph = void (*)(IconCanvas&);

// Module windows.
void Chart(IconCanvas& c);
void Table(IconCanvas& c);
void OrdersSheet(IconCanvas& c);
void Details(IconCanvas& c);
void Offers(IconCanvas& c);
void Trades(IconCanvas& c);
void TradesMonitor(IconCanvas& c);
void Statistics(IconCanvas& c);
void NewWindow(IconCanvas& c);

// Chart tools and alerts.
void Inspector(IconCanvas& c);
void Crosshair(IconCanvas& c);
void Ruler(IconCanvas& c);
void Bell(IconCanvas& c);
void NewAlert(IconCanvas& c);
void AlertsManager(IconCanvas& c);
// The "Alerty" tab: the selected alert's flags and operations.
void AlertActive(IconCanvas& c);
void AlertOnlyOnce(IconCanvas& c);
void AlertSynchronous(IconCanvas& c);
void DeleteAlert(IconCanvas& c);
void EditAlert(IconCanvas& c);
void DeleteAllAlerts(IconCanvas& c);
void ClearAlertsHistory(IconCanvas& c);

// Windows and screens.
void Windows(IconCanvas& c);
void CloseAllWindows(IconCanvas& c);
void SwitchWindows(IconCanvas& c);
void MoveToScreen(IconCanvas& c);
void NewScreen(IconCanvas& c);

// Indicators.
void StandardIndicators(IconCanvas& c);
void Averages(IconCanvas& c);
void Oscillators(IconCanvas& c);
void UserFormulas(IconCanvas& c);
void DefaultParameters(IconCanvas& c);
void FormulaEditor(IconCanvas& c);

// Application menu.
void Exit(IconCanvas& c);
void Update(IconCanvas& c);
void Print(IconCanvas& c);
void CsvFiles(IconCanvas& c);
// Files generator.
void LockColumns(IconCanvas& c);
void InsertInstrument(IconCanvas& c);
void DownloadHistory(IconCanvas& c);
void OpenFolder(IconCanvas& c);
void About(IconCanvas& c);
void Help(IconCanvas& c);
void Options(IconCanvas& c);
void OpenWindowFile(IconCanvas& c);
void SaveWindow(IconCanvas& c);
void SaveWindowV5(IconCanvas& c);
void OpenDesktop(IconCanvas& c);
void SaveDesktop(IconCanvas& c);
void SaveDesktopV5(IconCanvas& c);
void DataSources(IconCanvas& c);

// Ribbon and display styles.
void MinimizeRibbon(IconCanvas& c);
void ExpandRibbon(IconCanvas& c);
void Style(IconCanvas& c);
void CopyStyle(IconCanvas& c);
void SaveStyle(IconCanvas& c);
void DiscardStyle(IconCanvas& c);
void RestoreStyle(IconCanvas& c);

// State buttons of the colour popups and the style footer.
void FontColour(IconCanvas& c);
void FontColourRising(IconCanvas& c);
void FontColourFalling(IconCanvas& c);
void BackgroundColour(IconCanvas& c);
void BackgroundColourRising(IconCanvas& c);
void BackgroundColourFalling(IconCanvas& c);
void FontLarger(IconCanvas& c);
void FontSmaller(IconCanvas& c);
void FontReset(IconCanvas& c);
void CloseState(IconCanvas& c);
void CreateStyle(IconCanvas& c);
void StepUp(IconCanvas& c);
void StepDown(IconCanvas& c);
// Table and drawing edits.
void Eraser(IconCanvas& c);
void Duplicate(IconCanvas& c);
void RowInsertBefore(IconCanvas& c);
void RowInsertAfter(IconCanvas& c);
// The quote table's and the grid windows' tabs.
void MoveToTop(IconCanvas& c);
void MoveToBottom(IconCanvas& c);
void MoveToStart(IconCanvas& c);
void MoveToEnd(IconCanvas& c);
void StepLeft(IconCanvas& c);
void StepRight(IconCanvas& c);
void SortAscending(IconCanvas& c);
void SortDescending(IconCanvas& c);
void Sort(IconCanvas& c);
void AutoSort(IconCanvas& c);
void AddNote(IconCanvas& c);
void RemoveNote(IconCanvas& c);
void RemoveAllNotes(IconCanvas& c);
void Unpin(IconCanvas& c);
void UnpinAll(IconCanvas& c);
void MergeCells(IconCanvas& c);
void SplitCells(IconCanvas& c);
void CellStyle(IconCanvas& c);
void SisterCells(IconCanvas& c);
void HideRow(IconCanvas& c);
void ShowRow(IconCanvas& c);
void HideColumn(IconCanvas& c);
void ShowColumns(IconCanvas& c);
void RemoveColumn(IconCanvas& c);
void RowCursor(IconCanvas& c);
void HideScrollBar(IconCanvas& c);
void OfferLines(IconCanvas& c);
void PricePrecision(IconCanvas& c);
void Search(IconCanvas& c);
void SessionDate(IconCanvas& c);

// The chart tabs: chart-type pictures of the chart-type galleries (a
// 123x68 grid, captioned), the marks of the check-box galleries, and the
// tabs' buttons.
void LinePlainPicture(IconCanvas& c);
void LineStepPicture(IconCanvas& c);
void LinePointsPicture(IconCanvas& c);
void ColumnPlainPicture(IconCanvas& c);
void ColumnBasePicture(IconCanvas& c);
void ColumnColouredPicture(IconCanvas& c);
void EyeClosed(IconCanvas& c);
void EyeOpen(IconCanvas& c);
void BlankMark(IconCanvas& c);
void GreenTick(IconCanvas& c);
void ZoomIn(IconCanvas& c);
void ZoomOut(IconCanvas& c);
void ZoomArea(IconCanvas& c);
void ShowAll(IconCanvas& c);
void Interval(IconCanvas& c);
void Synchronize(IconCanvas& c);
void Margins(IconCanvas& c);
void AxisRange(IconCanvas& c);
void AddPane(IconCanvas& c);
void RemovePane(IconCanvas& c);
void TimeAxisButton(IconCanvas& c);
void Percent(IconCanvas& c);
void Records(IconCanvas& c);
void Splits(IconCanvas& c);
void OpenInterest(IconCanvas& c);
void PointerColour(IconCanvas& c);
void LineChartIcon(IconCanvas& c);
// The symbols a drawing places on a chart.
void SymbolArrowUp(IconCanvas& c);
void SymbolArrowDown(IconCanvas& c);
void SymbolCircle(IconCanvas& c);
void SymbolCross(IconCanvas& c);
void SymbolStar(IconCanvas& c);
void SymbolFlag(IconCanvas& c);
void SymbolExclamation(IconCanvas& c);
void SymbolQuestion(IconCanvas& c);
void ColumnChartIcon(IconCanvas& c);
void BarChartIcon(IconCanvas& c);
void CandleChartIcon(IconCanvas& c);
// The chart wizard's chart-type and scale-type buttons, drawn in a 64x48
// grid.
void LineChartType(IconCanvas& c);
void ColumnChartType(IconCanvas& c);
void BarChartType(IconCanvas& c);
void CandleChartType(IconCanvas& c);
void LinearScaleType(IconCanvas& c);
void FixedScaleType(IconCanvas& c);
void TransactionScaleType(IconCanvas& c);
void VolumeScaleType(IconCanvas& c);

// The context tabs of a selected drawing: delete, label, channel kind,
// levels, extended lines, the series binding and its mark, line colour.
void DeleteMark(IconCanvas& c);
void LabelTag(IconCanvas& c);
void ChannelLines(IconCanvas& c);
void LevelLines(IconCanvas& c);
void ExtendRays(IconCanvas& c);
void ChainLink(IconCanvas& c);
void LinkMark(IconCanvas& c);
void LineColour(IconCanvas& c);
// The grid windows' style tabs: changes highlighted, the highlighted row's
// colour, the cursor's colour, and rows coloured alternately.
void HighlightChanges(IconCanvas& c);
void HighlightRowColour(IconCanvas& c);
void CursorColour(IconCanvas& c);
void AlternateColouring(IconCanvas& c);
// The candle colours of a series: the frame, then the body, of a rising and
// of a falling candle.
void CandleFrameUp(IconCanvas& c);
void CandleFrameDown(IconCanvas& c);
void CandleBodyUp(IconCanvas& c);
void CandleBodyDown(IconCanvas& c);

// The program's own icon: white rising candles on a deep blue tile.
void AppIcon(IconCanvas& c);

// The drawing tools of "Formacje" and their groups.
void DrawSegment(IconCanvas& c);
void DrawRay(IconCanvas& c);
void DrawStraightLine(IconCanvas& c);
void DrawAngleLine(IconCanvas& c);
void DrawVerticalLine(IconCanvas& c);
void DrawHorizontalLine(IconCanvas& c);
void DrawParallelChannel(IconCanvas& c);
void DrawPitchfork(IconCanvas& c);
void DrawFan(IconCanvas& c);
void DrawTriangle(IconCanvas& c);
void DrawRectangle(IconCanvas& c);
void DrawEllipse(IconCanvas& c);
void DrawCycleLines(IconCanvas& c);
void DrawRegressionChannel(IconCanvas& c);
void DrawGannFan(IconCanvas& c);
void DrawGannLine(IconCanvas& c);
void DrawGannGrid(IconCanvas& c);
void DrawFiboRetracement(IconCanvas& c);
void DrawFiboProjection(IconCanvas& c);
void DrawFiboTimeRange(IconCanvas& c);
void DrawFiboArcs(IconCanvas& c);
void DrawFiboFan(IconCanvas& c);
void DrawFiboTimeZones(IconCanvas& c);
void DrawSymbols(IconCanvas& c);
void TextTool(IconCanvas& c);
void DrawingModes(IconCanvas& c);

// The alert windows' pictures. Side arrows on a grid of 10, clouds on one of
// 24 x 16, the rest on 16.
void AlertBuyArrow(IconCanvas& c);
void AlertSellArrow(IconCanvas& c);
void CloudFilledWhite(IconCanvas& c);
void CloudOutlineBlack(IconCanvas& c);
void PopupBuy(IconCanvas& c);
void PopupSell(IconCanvas& c);
void PopupCloudBuy(IconCanvas& c);
void PopupCloudSell(IconCanvas& c);
void PopupMark(IconCanvas& c);
void AddExpression(IconCanvas& c);
void RemoveExpression(IconCanvas& c);
void RemoveExpressionSelected(IconCanvas& c);
void OperatorGreater(IconCanvas& c);
void OperatorGreaterOrEqual(IconCanvas& c);
void OperatorLess(IconCanvas& c);
void OperatorLessOrEqual(IconCanvas& c);
void OperatorEqual(IconCanvas& c);
void OperatorNotEqual(IconCanvas& c);

} // namespace Glyphs
