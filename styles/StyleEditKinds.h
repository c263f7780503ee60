#pragma once
#include "styles/StyleEditModeHandler.h"

#include <vector>

// The style types style-edit mode knows, in the order they are compared:
// each with the ids of its style-edit tabs (the first registered is the one
// selected) and the command target that edits it.
class StyleEditKinds {
public:
    static std::vector<StyleEditModeHandler::StyleKind> All();
};
