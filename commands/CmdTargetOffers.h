/*
 * Declares the offers command target: the command ids, the table of colour galleries and a display
 * module hidden behind a forward declaration. The consumer getter and the colour dialog are
 * constructor arguments, so a caller can replace both.
 */
#pragma once
#include "commands/ModuleDisplayTarget.h"

#include <memory>

#include <array>

class OffersConsumer;

// The ribbon command target of offers windows ("Oferty"): it looks its
// consumer up in every handler. UI thread only.
class CmdTargetOffers : public ModuleDisplayTarget {
public:
    static constexpr unsigned kLockColumns = 32937;
    static constexpr unsigned kLayout = 33689;
    static constexpr unsigned kConnect = 33679;
    static constexpr unsigned kStyle = 33075;
    static constexpr unsigned kStyleGallery = 33077;
    static constexpr unsigned kFontLarger = 33857;
    static constexpr unsigned kFontSmaller = 33858;
    static constexpr unsigned kFontRestore = 33859;
    static constexpr unsigned kMoreOptions = 33860;
    static constexpr unsigned kRestore = 33862;
    // The ids of the colour galleries lie between these.
    static constexpr unsigned kFirstColour = 33851;
    // This range also holds the font, more-options and restore ids 33857 to 33862, so lying inside
    // it does not make an id a colour.
    static constexpr unsigned kLastColour = 33889;
    static constexpr std::array<ColourParam, 12> kColours{{{33851, 0, 2}, {33852, 0, 4}, {33853, 0, 6},
                                                           {33863, 0, 3}, {33864, 0, 5}, {33865, 0, 7},
                                                           {33889, 1, 2}, {33855, 1, 4}, {33856, 1, 6},
                                                           {33866, 1, 3}, {33867, 1, 5}, {33868, 1, 7}}};

    using ConsumerGetter = OffersConsumer* (*)();
    explicit CmdTargetOffers(ConsumerGetter consumer = nullptr,
                              DisplayOptions::ColourDialog colourDialog = &CmdTargetBase::RunColourDialog);
    ~CmdTargetOffers() override;

private:
    class Display;

    IDisplayOptionsModule* Module() override;
    void OnLockColumns();
    void OnUpdateLockColumns(CmdUI* ui);
    void OnLayout();

    // Not null after construction, since a null argument is replaced by GetOffersConsumer; the
    // call itself can still return null.
    ConsumerGetter m_consumer;
    // Owned here; Module() lends it out as a raw pointer.
    std::unique_ptr<Display> m_display;

    DECLARE_MESSAGE_MAP()
};
