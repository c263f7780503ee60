#pragma once
#include "platform/kit/RibbonControlTab.h"

#include <memory>

class ValmoroTab;

// The ribbon's tab strip; inserting a missing tab is a broken invariant.
class ValmoroRibbonControlTab : public RibbonControlTab {
public:
    using RibbonControlTab::RibbonControlTab;

    // Throws ValmoroException for a null tab.
    ValmoroTab* AddValmoroTabItem(std::unique_ptr<ValmoroTab> tab, int index, const std::wstring& caption,
                                  unsigned id);
};
