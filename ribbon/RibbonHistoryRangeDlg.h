#pragma once
#include "platform/controls/ODateTimeCtrl.h"
#include "platform/controls/Separator.h"
#include "platform/kit/PopupWindowManager.h"
#include "ribbon/BasePopupBarDlg.h"
#include "ribbon/CommonBitmapButton.h"
#include "ribbon/TransparentStaticCtrl.h"

#include <functional>

class AppFilesGeneratorConsumer;
class RibbonControlPopupEx;

// The files generator's "Pobierz historię" popup: the days "Od:" and "Do:"
// of the history to write, " Pobierz" (or " Przerwij" while a download runs,
// in the same place) and "Zamknij". "Od" stays at least a day before "Do",
// "Do" never after now; the generator is told every change at midnight.
// The generator posts kStateMessage when its download starts or ends.
class RibbonHistoryRangeDlg : public BasePopupBarDlg, public IEventObserver {
public:
    static constexpr unsigned kTemplateId = 874;
    static constexpr unsigned kFromId = 1305;
    static constexpr unsigned kToId = 1303;
    static constexpr unsigned kGetId = 1139;
    static constexpr unsigned kStopId = 1357;
    static constexpr unsigned kCloseId = 3;
    static constexpr unsigned kSeparatorId = 1301;
    static constexpr unsigned kFromLabelId = 1140;
    static constexpr unsigned kToLabelId = 1141;
    static constexpr unsigned kStateMessage = 0x4C9;   // WM_USER + 201

    using Clock = std::function<NDateTime()>;

    // `popup` (may be null) is closed by the buttons; `now` gives the local time.
    RibbonHistoryRangeDlg(AppFilesGeneratorConsumer& generator, RibbonControlPopupEx* popup, Clock now = NDateTime::Now);
    ~RibbonHistoryRangeDlg() override;

    bool CreateIn(Wnd* parent);

    // Shows the day in "Od", allowed from 1900-01-01 01:01:01 to a day before "Do".
    void SetFromDate(const NDateTime& date);
    // Shows the day in "Do", allowed from a day after "Od" to now.
    void SetToDate(const NDateTime& date);
    // Moves "Do" back to now and "Od" back to a day before "Do" where they
    // passed them, telling the generator; true when something moved.
    bool CorrectRange();
    // " Pobierz" shown while the generator can start, " Przerwij" while it can stop.
    void UpdateButtons();

    ODateTimeCtrl& GetFrom() { return m_from; }
    ODateTimeCtrl& GetTo() { return m_to; }
    CommonBitmapButton& GetGetButton() { return m_get; }
    CommonBitmapButton& GetStopButton() { return m_stop; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    void OnDateChanged(unsigned id, const NDateTime& date);
    void ClosePopup(bool ok);

    AppFilesGeneratorConsumer& m_generator;
    RibbonControlPopupEx* m_popup;
    Clock m_now;
    ODateTimeCtrl m_from;
    ODateTimeCtrl m_to;
    CommonBitmapButton m_get{12};
    CommonBitmapButton m_stop{13};
    CommonBitmapButton m_close{-1};
    TransparentStaticCtrl m_fromLabel;
    TransparentStaticCtrl m_toLabel;
    Separator m_separator;
};
