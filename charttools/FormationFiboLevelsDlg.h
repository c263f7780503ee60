#pragma once
#include "charttools/ChartPopupDlg.h"
#include "charttools/FiboLevelDialogRow.h"
#include "platform/controls/Separator.h"
#include "ribbon/PopupBarButtonEx.h"

#include <memory>
#include <vector>

class FiboLevelsContainer;

// The levels popup of the Fibonacci retracement, projection and time range:
// a row per level (shown or hidden, "Poziom <n>", value in percent), the
// selected row highlighted with its spin; remove, add (up to 20 rows) and
// default levels below. The popup grows and shrinks with its rows while
// it is shown. OK or Enter confirm, Cancel or Esc leave the levels as they
// were. GetLevels gives a new container; the one shown is never changed.
class FormationFiboLevelsDlg : public ChartPopupDlg {
public:
    static constexpr unsigned kTemplateId = 515;
    static constexpr unsigned kOkId = 1087;
    static constexpr unsigned kCancelId = 1089;
    static constexpr unsigned kSeparatorId = 1085;
    static constexpr unsigned kRemoveId = 1091;
    static constexpr unsigned kAddId = 1092;
    static constexpr unsigned kDefaultId = 1095;
    static constexpr std::size_t kMaxRows = 20;

    explicit FormationFiboLevelsDlg(RibbonControlPopupEx* popupControl);

    // The levels of the active drawing.
    void FillFromChart();
    // A row per level; no container (a drawing without levels) leaves one
    // row at 0 and OK off.
    void SetLevels(const std::shared_ptr<FiboLevelsContainer>& levels);
    std::shared_ptr<FiboLevelsContainer> GetLevels();

    void SelectRow(std::size_t index, bool force);
    std::size_t GetSelectedRow() const { return m_selectedRow; }
    std::size_t GetRowCount() const { return m_rows.size(); }
    FiboLevelDialogRow& GetRow(std::size_t index) { return *m_rows[index]; }
    int GetRowPitch() const { return m_rowPitch; }
    // Row i's band: the client width, from i × pitch, one pitch high.
    CRect GetRowBand(std::size_t index) const;
    // The translucent highlight of the selected row.
    static void FillSelectedRowBand(Graphics& graphics, const CRect& rect);

    void AddRow();
    void RemoveSelectedRow();
    void SetDefaultLevels();

    void OnOkClicked() override;
    bool OnPopupKey(unsigned key) override;
    bool PaintChildBackground(Wnd* child, Graphics& graphics) override;
    bool PreTranslateMessage(Msg& message) override;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    bool OnNotify(WParam wParam, LParam lParam, LResult* result) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    bool OnEraseBkgnd(Graphics& graphics) override;

private:
    // Appends a row below the others; false when its windows failed.
    bool AppendRow();
    // A row per level (one at 0 when there are none), the first selected.
    void ShowLevels(const FiboLevelsContainer* levels);
    void SetRowCount(std::size_t count);
    // Taller or shorter by `delta` pixels, the footer moved with it, and the
    // drop-down told.
    void GrowBy(int delta);
    void SelectRowOfControl(const Wnd* control);
    void UpdateButtons();
    void StepSelectedRow(int delta);

    PopupBarButtonEx m_addButton{787, 787, 876};
    PopupBarButtonEx m_removeButton{788, 788, 880};
    PopupBarButtonEx m_defaultButton{789, 789, 878};
    Separator m_separator;
    std::vector<std::shared_ptr<FiboLevelDialogRow>> m_rows;
    int m_rowPitch = 0;
    std::size_t m_selectedRow = 0;
    bool m_negativeValuesAllowed = true;
    bool m_hasLevels = false;
};
