#pragma once
#include "commands/CmdTargetBase.h"
#include "commands/DisplayOptionRows.h"
#include "commands/DisplayOptions.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TMActiveObject;

// The ribbon command target of transactions monitors ("Monitor
// Transakcji"): every handler asks the library for the active monitor and
// works through its value contexts and display parameters; the monitor
// repaints itself. A background button sets the background, the background
// on a rise and on a fall at once, "Więcej kolorów" included. UI thread only.
class CmdTargetTransactionsMonitor : public CmdTargetBase {
public:
    static constexpr unsigned kLockColumns = 33795;
    static constexpr unsigned kHideScroll = 33796;
    static constexpr unsigned kShowColumns = 33797;
    static constexpr unsigned kColumnsGallery = 33798;
    static constexpr unsigned kManage = 33894;
    static constexpr unsigned kManageMenu = 32797;
    static constexpr unsigned kStyle = 33799;
    static constexpr unsigned kStyleGallery = 33838;
    static constexpr unsigned kFontLarger = 33906;
    static constexpr unsigned kFontSmaller = 33907;
    static constexpr unsigned kFontRestore = 33908;
    static constexpr unsigned kMoreOptions = 33909;
    static constexpr unsigned kRestoreAll = 33910;
    static constexpr unsigned kRestore = 33911;
    // The ids of the colour galleries lie between these.
    static constexpr unsigned kFirstColour = 33899;
    static constexpr unsigned kLastColour = 33916;

    // A colour button: its part, the parameters it changes and the one its
    // current colour is read from.
    struct MonitorColour {
        unsigned id;
        int part;
        std::vector<int> changed;
        int queried;
    };
    static const std::vector<MonitorColour>& Colours();
    static const MonitorColour* FindColour(unsigned id);

    using MonitorGetter = TMActiveObject* (*)();
    explicit CmdTargetTransactionsMonitor(MonitorGetter monitor = nullptr,
                                          DisplayOptions::ColourDialog colourDialog = &CmdTargetBase::RunColourDialog);
    ~CmdTargetTransactionsMonitor() override;

    bool IsMoreColoursPending() const { return m_moreColours != nullptr; }

private:
    template <class>
    friend class DisplayOptionRows;
    // The map searched after the shared display-options rows.
    static const MessageMap* BaseMessageMap() { return CmdTargetBase::GetThisMessageMap(); }

    void OnLockColumns();
    void OnUpdateLockColumns(CmdUI* ui);
    void OnHideScroll();
    void OnUpdateHideScroll(CmdUI* ui);
    void OnManage();
    void OnUpdateStyleGallery(CmdUI* ui);
    void OnStyleFill(NotifyHeader* header, LResult* result);
    void OnStylePreviewChange(NotifyHeader* header, LResult* result);
    void OnStylePreviewCancel(NotifyHeader* header, LResult* result);
    void OnStylePreviewApply(NotifyHeader* header, LResult* result);
    bool OnColourChange(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourCancel(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourApply(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourQuery(unsigned id, NotifyHeader* header, LResult* result);
    void OnFontLarger();
    void OnFontSmaller();
    void OnFontRestore();
    void OnRestore();
    void ChangeFont(int value);

    MonitorGetter m_monitor;
    DisplayOptions::ColourDialog m_colourDialog;
    // The colour button whose "Więcej kolorów" waits for the apply.
    const MonitorColour* m_moreColours = nullptr;
    std::shared_ptr<StylePreviewGalleryHelper::SpecialStylesInfo> m_fillAnswer;

    DECLARE_MESSAGE_MAP()
};
