/*
 * Gives the details windows' ribbon target its command ids and colour table, and lets the consumer
 * lookup and the colour dialog be replaced through the constructor. The base class reaches the
 * display options through Module(), which lends out the object owned by m_display.
 */
#pragma once
#include "commands/ModuleDisplayTarget.h"

#include <memory>

#include <array>

class DetailsCons;

// The ribbon command target of details windows ("Szczegóły"): it looks its
// consumer up in every handler. UI thread only.
class CmdTargetDetails : public ModuleDisplayTarget {
public:
    static constexpr unsigned kLockColumns = 32942;
    static constexpr unsigned kRowUp = 32953;
    static constexpr unsigned kRowDown = 32954;
    static constexpr unsigned kConnect = 33678;
    static constexpr unsigned kStyle = 33071;
    static constexpr unsigned kStyleGallery = 33072;
    static constexpr unsigned kFontLarger = 33845;
    static constexpr unsigned kFontSmaller = 33846;
    static constexpr unsigned kFontRestore = 33847;
    static constexpr unsigned kMoreOptions = 33848;
    static constexpr unsigned kRestore = 33850;
    // The ids of the colour galleries lie between these.
    static constexpr unsigned kFirstColour = 33839;
    // The range is not exclusive: kFontLarger to kRestore, 33845 to 33850, lie inside it too, so
    // an id within it need not be a colour gallery.
    static constexpr unsigned kLastColour = 33890;
    // The ids do not follow the last number in one run: 33839 to 33841 carry 2, 4 and 6, but 33869
    // to 33871 carry 3, 5 and 7. A row therefore has to be found by its id, not worked out from
    // it.
    static constexpr std::array<ColourParam, 12> kColours{{{33839, 0, 2}, {33840, 0, 4}, {33841, 0, 6},
                                                           {33869, 0, 3}, {33870, 0, 5}, {33871, 0, 7},
                                                           {33890, 1, 2}, {33843, 1, 4}, {33844, 1, 6},
                                                           {33872, 1, 3}, {33873, 1, 5}, {33874, 1, 7}}};

    using ConsumerGetter = DetailsCons* (*)();
    // A null getter makes the target use GetDetailsConsumer.
    explicit CmdTargetDetails(ConsumerGetter consumer = nullptr,
                              DisplayOptions::ColourDialog colourDialog = &CmdTargetBase::RunColourDialog);
    ~CmdTargetDetails() override;

private:
    class Display;

    IDisplayOptionsModule* Module() override;
    void OnLockColumns();
    void OnUpdateLockColumns(CmdUI* ui);
    void OnRowUp();
    void OnRowDown();

    ConsumerGetter m_consumer;
    std::unique_ptr<Display> m_display;

    DECLARE_MESSAGE_MAP()
};
