#pragma once
#include "ribbon/ValmoroTab.h"

// A tab whose groups are not built yet: present, with nothing on it.
class EmptyValmoroTab : public ValmoroTab {
public:
    using ValmoroTab::ValmoroTab;

protected:
    bool CreateGroups() override { return true; }
};
