#pragma once
#include "platform/core/StyleBase.h"
#include "platform/kit/Control.h"

#include <memory>
#include <string>

class ControlPopup;
class IRibbonFrame;
class RibbonEditExControl;
class GalleryItem;
class RibbonGroup;
class RibbonTab;
class RibbonTabGroup;

// The helpers every tab creator builds its groups and controls with. They
// reach the ribbons factory through the process-wide pointer; UI thread only.

// The control's tooltip (title) and description from the string-table text
// of its id, "description\ntitle"; a text without a line feed is the title.
void RegisterControlToolTip(Control* control);
void RegisterControlToolTipForId(Control* control, unsigned stringId);
// The item's tooltip and caption become the title of `text`, its
// description the rest.
void SetGalleryItemToolTip(GalleryItem* item, const std::wstring& text);
// A control's caption: the title of the string-table text of the id.
std::wstring ControlCaption(unsigned stringId);

// A group captioned from the string of the id (the part after the first
// line feed), appended to the tab; null without a tab or a string.
RibbonGroup* AddRibbonGroup(RibbonTab* tab, unsigned stringId);
Control* AddGroupControl(RibbonTabGroup* group, ControlType type, unsigned commandId);
Control* AddGroupControlObject(RibbonTabGroup* group, std::unique_ptr<Control> control, unsigned commandId);
// A button; without `separator` no line is drawn in front of it.
Control* AddRibbonGroupButton(RibbonGroup* group, unsigned commandId, bool separator);
// "_" in the caption become no-break spaces, also where the caption appears
// in the tooltip and the description.
void ReplaceCaptionUnderscores(Control* control);

// The command's style-preview icons: the fifth of the 16x16 strip and the
// third of the 32x32 strip.
void SetStylePreviewIcons(unsigned commandId);
// Gives the popup a bar of its own for the controls it opens.
void AttachComplexAreaPopupBar(ControlPopup* popup);

// A popup with the style-preview gallery of a module's styles: the popup
// under `controlId`, its gallery under `galleryId`, filled by the edition's
// helper for `styleType`; `noun` names the window kind ("okna statystyki
// sesji"). Null without a group. Small and Large add the popup's icon.
ControlPopup* AddStylePreviewGalleryPopup(RibbonTabGroup* group, unsigned controlId, unsigned galleryId,
                                          StyleType styleType, const std::wstring& noun);
ControlPopup* AddStylePreviewGalleryPopupSmall(RibbonTabGroup* group, unsigned controlId, unsigned galleryId,
                                               StyleType styleType, const std::wstring& noun);
ControlPopup* AddStylePreviewGalleryPopupLarge(RibbonTabGroup* group, unsigned controlId, unsigned galleryId,
                                               StyleType styleType, const std::wstring& noun);

// The edit box of that id in that group of the main frame's ribbon; null
// when the frame, group or control is missing or of another class.
RibbonEditExControl* FindRibbonEditExControl(IRibbonFrame* mainFrame, unsigned groupId, unsigned controlId);
// The control of that id in that group of the main frame's ribbon, or null.
Control* FindRibbonGroupControl(IRibbonFrame* mainFrame, unsigned groupId, unsigned controlId);
// The control of that id in the group of that id on any tab of the global
// factory's ribbon bar; null when either is missing.
Control* FindRibbonControl(unsigned groupId, unsigned controlId);
