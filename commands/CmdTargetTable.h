#pragma once
#include "commands/CmdTargetBase.h"
#include "commands/DisplayOptions.h"
#include "commands/TableDisplayOptionsModule.h"
#include "platform/kit/RibbonTabNotify.h"

#include <functional>
#include <set>
#include <string>

class Asset;
struct NotifyHeader;
class TableConsumer;
class Wnd;

// The ribbon command target of quote tables: the commands of the four
// table tabs become calls on the quote-table consumer, which acts on the
// active table. UI thread only.
class CmdTargetTable : public CmdTargetBase {
public:
    // The many-instrument chooser of "Zarządzaj" (the instruments and groups
    // in and out, the parent; true on OK). None: the command does nothing.
    using ManyAssetChooser = std::function<bool(std::set<Asset>&, std::set<std::wstring>&, Wnd*)>;
    // Asks the user a yes/no question; true on Yes.
    using Question = std::function<bool(const std::wstring& caption, const std::wstring& text)>;

    static constexpr unsigned kTabControl = RibbonControlTab::ControlId;
    static constexpr int kTabChanged = RibbonTabNotifyHeader::SelectionChangedCode;
    static constexpr unsigned kTableName = 33932;
    static constexpr unsigned kColumnName = 32815;

    explicit CmdTargetTable(TableConsumer* consumer,
                            DisplayOptions::ColourDialog colourDialog = &CmdTargetBase::RunColourDialog);

    static void SetManyAssetChooser(ManyAssetChooser chooser);
    static void SetQuestion(Question question);
    // The colour part and parameter of a colour command; false for other ids.
    static bool ColourOf(unsigned id, int& part, int& parameter);

    // Called with the selected tab's id when the ribbon's tab changes.
    void OnTabSelected(unsigned tabId);

private:
    TableConsumer* Tables() const { return m_consumer; }
    unsigned Selected() const;
    void EnableWhenSelected(CmdUI* ui);
    // Table tab.
    void OnUpdateTableName(CmdUI* ui);
    void OnTableNameEdited(NotifyHeader* header, LResult* result);
    void OnColumnNameEdited(NotifyHeader* header, LResult* result);
    void OnUpdateColumnName(CmdUI* ui);
    void OnHideScrollbar();
    void OnUpdateHideScrollbar(CmdUI* ui);
    void OnLockColumns();
    void OnUpdateLockColumns(CmdUI* ui);
    void OnAllOfferLines(unsigned id);
    void OnUpdateAllOfferLines(CmdUI* ui);
    void OnPrecision(unsigned id);
    void OnUpdatePrecision(CmdUI* ui);
    void OnRowCursor();
    void OnUpdateRowCursor(CmdUI* ui);
    void OnReferenceTrend();
    void OnUpdateReferenceTrend(CmdUI* ui);
    void OnOfferLineIcons();
    void OnUpdateOfferLineIcons(CmdUI* ui);
    void OnAutoscroll();
    void OnUpdateAutoscroll(CmdUI* ui);
    void OnCustomise();
    // "Szukaj (Ctrl+F lub litera)".
    void OnSearch();
    void OnUpdateSearch(CmdUI* ui);
    // "Wykonaj logowanie.": the tables' state into the log, then the alerts' state file.
    void OnLogState();
    void OnUpdateLogState(CmdUI* ui);
    void OnUpdateCustomise(CmdUI* ui);
    void OnAddNote();
    void OnUpdateAddNote(CmdUI* ui);
    void OnRemoveNote();
    void OnUpdateRemoveNote(CmdUI* ui);
    void OnRemoveNotes();
    void OnUpdateRemoveNotes(CmdUI* ui);
    void OnMerge();
    void OnUpdateMerge(CmdUI* ui);
    void OnUpdateSplit(CmdUI* ui);
    void OnStyleFill(unsigned id, NotifyHeader* header, LResult* result);
    void OnStylePreviewChange(unsigned id, NotifyHeader* header, LResult* result);
    void OnStylePreviewCancel(unsigned id, NotifyHeader* header, LResult* result);
    void OnStylePreviewApply(unsigned id, NotifyHeader* header, LResult* result);
    void OnColouring(unsigned id);
    void OnUpdateColouring(CmdUI* ui);
    void DisableAlways(CmdUI* ui);
    void OnSortAsc();
    void OnSortDesc();
    void OnAutoSort();
    void OnUpdateAutoSort(CmdUI* ui);
    void OnSortSwitch();
    void OnUpdateSortGallery(CmdUI* ui);
    // Instrument tab.
    void OnInsertInstrument();
    void OnUpdateInsertInstrument(CmdUI* ui);
    void OnManageInstruments();
    void OnDeleteInstrument();
    void OnMoveUp();
    void OnMoveDown();
    void OnMoveToBegin();
    void OnMoveToEnd();
    void OnUnpin();
    void OnUpdateUnpin(CmdUI* ui);
    void OnUnpinAll();
    void OnUpdateUnpinAll(CmdUI* ui);
    void OnHideInstrument();
    void OnUpdateHideInstrument(CmdUI* ui);
    void OnUpdateShowInstruments(CmdUI* ui);
    void OnUpdateOfferLinesMenu(CmdUI* ui);
    void OnOneOfferLineShortcut();
    void OnSelectedOfferLines(unsigned id);
    void OnUpdateSelectedOfferLines(CmdUI* ui);
    // Column tab.
    void OnAddColumnAfter();
    void OnAddColumnBefore();
    void OnRemoveColumn();
    void OnUpdateRemoveColumn(CmdUI* ui);
    void OnHideColumn();
    void OnUpdateHideColumn(CmdUI* ui);
    void OnUpdateShowColumns(CmdUI* ui);
    void OnColumnLeft();
    void OnColumnRight();
    void OnColumnToBegin();
    void OnColumnToEnd();
    void OnUpdateColumnLeft(CmdUI* ui);
    void OnUpdateColumnRight(CmdUI* ui);
    // Cell tab.
    void OnCopy();
    void OnCopyValues();
    void OnCopyLinks();
    // Display options.
    bool OnColourPreviewChange(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourPreviewCancel(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourPreviewApply(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourQuery(unsigned id, NotifyHeader* header, LResult* result);
    bool OnUpdateColour(CmdUI* ui);
    bool OnFont(unsigned id);
    bool OnRestore(unsigned id);
    void OnRestoreAll();
    void OnTabNotify(NotifyHeader* header, LResult* result);

    TableConsumer* m_consumer;
    TableDisplayOptionsModule m_display;
    DisplayOptions m_displayOptions;
    // The style galleries' fill answer, kept until the next request.
    std::shared_ptr<StylePreviewGalleryHelper::SpecialStylesInfo> m_styleFillAnswer;

    DECLARE_MESSAGE_MAP()
};
