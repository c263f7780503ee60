#pragma once
#include "platform/kit/Control.h"

class ControlPopup;
class RibbonGroup;
class RibbonTab;
class RibbonsFactory;

// How the main tabs add their groups and controls: captions and tooltips
// from the string table, icons as (16x16, 32x32) PNG strip ids, 0 for none.
#include <string>

namespace MainTabControls {

// The placeholder command of the menu resources ("NULL_CONTROL") that no
// control carries: it takes the images of a strip that precede the used one.
inline constexpr unsigned kNullControl = 33576;

// A group captioned by its id's string, with its collapsed-group icon.
RibbonGroup* AddGroup(RibbonsFactory& factory, RibbonTab& tab, unsigned groupId, int groupIcon);
// A button captioned with the title of `captionId`'s string.
Control* AddButton(RibbonsFactory& factory, RibbonGroup* group, unsigned commandId, unsigned captionId,
                   int smallIcon, int largeIcon, bool beginGroup = false);
// A popup button (or a split button) with a bar of its own for what it opens.
ControlPopup* AddPopup(RibbonsFactory& factory, RibbonGroup* group, unsigned commandId, unsigned captionId,
                       int smallIcon, int largeIcon, ControlType type = ControlType::Popup);

} // namespace MainTabControls
