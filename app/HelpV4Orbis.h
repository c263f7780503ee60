#pragma once
#include "app/HelpBase.h"

// The edition's help: the maker's online help page (an installation value)
// in the user's browser.
class HelpV4Orbis : public HelpBase {
public:
    bool ShowHelp() override;
};
