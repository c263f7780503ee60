#pragma once
#include "commands/ModuleDisplayTarget.h"
#include "platform/core/NDateTime.h"

#include <array>
#include <memory>
#include <optional>

class TransListCons;

// The ribbon command target of transaction lists ("Transakcje"): it keeps
// its consumer from construction. The colour buttons follow the list's
// colouring mode, and so do the font buttons. UI thread only.
class CmdTargetTransList : public ModuleDisplayTarget {
public:
    static constexpr unsigned kSessionDate = 32908;
    static constexpr unsigned kContentGroup = 148;
    static constexpr unsigned kTabId = 28;
    static constexpr unsigned kLockColumns = 32928;
    static constexpr unsigned kHideScroll = 32955;
    static constexpr unsigned kShowColumns = 33038;
    static constexpr unsigned kColumnsGallery = 33037;
    static constexpr unsigned kSynchronise = 33690;
    static constexpr unsigned kConnect = 33680;
    static constexpr unsigned kStyle = 33073;
    static constexpr unsigned kStyleGallery = 33074;
    static constexpr unsigned kFontLarger = 33883;
    static constexpr unsigned kFontSmaller = 33884;
    static constexpr unsigned kFontRestore = 33885;
    static constexpr unsigned kMoreOptions = 33886;
    static constexpr unsigned kRestore = 33888;
    // The ids of the colour galleries lie between these.
    static constexpr unsigned kFirstColour = 33875;
    static constexpr unsigned kLastColour = 33898;
    // WM_NOTIFY code of a date picked in the session-date popup.
    static constexpr int kNotifyDatePicked = 0xFFCD;
    // The colouring mode (part 6, parameter 9) that colours rises and falls.
    static constexpr int kRiseFallMode = 2;
    static constexpr std::array<ColourParam, 12> kColours{{{33875, 0, 2}, {33877, 1, 2}, {33879, 0, 3},
                                                           {33881, 1, 3}, {33896, 2, 2}, {33878, 3, 2},
                                                           {33876, 4, 2}, {33891, 5, 2}, {33897, 2, 3},
                                                           {33898, 3, 3}, {33880, 4, 3}, {33882, 5, 3}}};

    // The date the session-date popup holds; none when it cannot be found.
    using PickedDate = std::function<std::optional<NDateTime>()>;

    explicit CmdTargetTransList(TransListCons* consumer,
                                DisplayOptions::ColourDialog colourDialog = &CmdTargetBase::RunColourDialog,
                                PickedDate pickedDate = {});
    ~CmdTargetTransList() override;
    TransListCons* GetConsumer() const { return m_consumer; }

    // Whether the rise-and-fall colouring is on in the active list.
    bool IsRiseFallMode() const;

private:
    class Display;

    IDisplayOptionsModule* Module() override;
    void ChangeFont(int value) override;
    void OnSessionToday(NotifyHeader* header, LResult* result);
    void OnSessionTodayCommand();
    void OnSessionPicked(NotifyHeader* header, LResult* result);
    void OnUpdateSessionDate(CmdUI* ui);
    void OnLockColumns();
    void OnUpdateLockColumns(CmdUI* ui);
    void OnHideScroll();
    void OnUpdateHideScroll(CmdUI* ui);
    void OnSynchronise();
    void OnUpdateSynchronise(CmdUI* ui);
    void OnUpdateColour(CmdUI* ui);

    TransListCons* m_consumer;
    std::unique_ptr<Display> m_display;
    PickedDate m_pickedDate;

    DECLARE_MESSAGE_MAP()
};
