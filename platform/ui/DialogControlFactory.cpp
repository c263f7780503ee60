/*
 * Builds dialog controls from two tables: one maps a class name to a maker, the other a style name
 * to its bits. Make reads the first, which Register can change at run time. ControlStyle and
 * DialogStyle fold a template's style names, in order, into one value through ApplyNames. An
 * unknown name is appended to the caller's list and the others still apply.
 */
#include "platform/ui/DialogControlFactory.h"

#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/ListBoxCtrl.h"
#include "platform/ui/ScrollBarCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/StaticCtrl.h"
#include "platform/ui/WindowStyles.h"

#include <map>
#include <string_view>

namespace {

std::map<std::string, DialogControlFactory::Maker>& Makers()
{
    // Built on the first call, so Register works even from another file's static initialiser. Keys
    // match exactly, case included.
    static std::map<std::string, DialogControlFactory::Maker> makers{
        {"static", [] { return std::make_unique<StaticCtrl>(); }},
        {"button", [] { return std::make_unique<ButtonCtrl>(); }},
        {"edit", [] { return std::make_unique<EditCtrl>(); }},
        {"combobox", [] { return std::make_unique<ComboBoxCtrl>(); }},
        {"listbox", [] { return std::make_unique<ListBoxCtrl>(); }},
        {"scrollbar", [] { return std::make_unique<ScrollBarCtrl>(); }},
        {"updown", [] { return std::make_unique<SpinButtonCtrl>(); }},
    };
    return makers;
}

const std::map<std::string_view, unsigned>& StyleNames()
{
    // The keys are views of string literals, which live as long as the program; a view of a
    // temporary would dangle. Names with the value 0, such as SS_LEFT, change no bits but are
    // listed so that they don't count as unknown.
    static const std::map<std::string_view, unsigned> names{
        {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD}, {"WS_VISIBLE", WS_VISIBLE}, {"WS_DISABLED", WS_DISABLED},
        {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER}, {"WS_SYSMENU", WS_SYSMENU},
        {"WS_THICKFRAME", WS_THICKFRAME}, {"WS_GROUP", WS_GROUP}, {"WS_TABSTOP", WS_TABSTOP},
        {"WS_VSCROLL", WS_VSCROLL}, {"WS_HSCROLL", WS_HSCROLL}, {"DS_MODALFRAME", DS_MODALFRAME},
        {"DS_CENTER", DS_CENTER}, {"SS_LEFT", SS_LEFT}, {"SS_CENTER", SS_CENTER}, {"SS_RIGHT", SS_RIGHT},
        {"SS_ICON", SS_ICON}, {"SS_BITMAP", SS_BITMAP}, {"SS_NOPREFIX", SS_NOPREFIX},
        {"SS_CENTERIMAGE", SS_CENTERIMAGE}, {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
        {"BS_CHECKBOX", BS_CHECKBOX}, {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX}, {"BS_RADIOBUTTON", BS_RADIOBUTTON},
        {"BS_3STATE", BS_3STATE}, {"BS_AUTO3STATE", BS_AUTO3STATE}, {"BS_GROUPBOX", BS_GROUPBOX},
        {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON}, {"BS_NOTIFY", BS_NOTIFY}, {"ES_LEFT", ES_LEFT}, {"ES_CENTER", ES_CENTER},
        {"ES_RIGHT", ES_RIGHT}, {"ES_UPPERCASE", ES_UPPERCASE}, {"ES_LOWERCASE", ES_LOWERCASE},
        {"ES_PASSWORD", ES_PASSWORD}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL}, {"ES_READONLY", ES_READONLY},
        {"ES_NUMBER", ES_NUMBER}, {"CBS_DROPDOWN", CBS_DROPDOWN}, {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
        {"CBS_SORT", CBS_SORT}, {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"SBS_HORZ", SBS_HORZ},
        {"SBS_VERT", SBS_VERT}, {"UDS_SETBUDDYINT", UDS_SETBUDDYINT}, {"UDS_ALIGNRIGHT", UDS_ALIGNRIGHT},
        {"UDS_ARROWKEYS", UDS_ARROWKEYS},
    };
    return names;
}

// Applies "NAME" (adds) and "!NAME" (removes) to `style`.
unsigned ApplyNames(unsigned style, const std::vector<std::string>& names, std::vector<std::string>& unknown)
{
    // The last mention of a flag wins. Values are ORed, not replaced, so two button kinds mix:
    // BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2) give 3, which is BS_AUTOCHECKBOX.
    for (const std::string& name : names) {
        const bool remove = name.starts_with('!');
        const auto found = StyleNames().find(std::string_view(name).substr(remove ? 1 : 0));
        if (found == StyleNames().end())
            unknown.push_back(name);
        else if (remove)
            style &= ~found->second;
        else
            style |= found->second;
    }
    return style;
}

// Whether the template makes a control that Tab stops at by default.
bool IsTabStopByDefault(const DialogControlTemplate& control, unsigned style)
{
    if (control.className == "static" || control.className == "updown")
        return false;
    // The kind is a number in the low four bits, hence the mask: BS_GROUPBOX with BS_NOTIFY is
    // 0x4007, masked 7, still a group box.
    return control.className != "button" || (style & BS_TYPEMASK) != BS_GROUPBOX;
}

} // namespace

std::unique_ptr<Wnd> DialogControlFactory::Make(const std::string& className)
{
    const auto found = Makers().find(className);
    return found == Makers().end() ? nullptr : found->second();
}

void DialogControlFactory::Register(const std::string& className, Maker maker)
{
    // Replaces the maker of a name already known. An empty maker would make Make throw when it
    // calls it.
    Makers()[className] = std::move(maker);
}

unsigned DialogControlFactory::ControlStyle(const DialogControlTemplate& control, std::vector<std::string>& unknown)
{
    // Dropped, because the second pass meets the same names and would list the unknown ones twice.
    std::vector<std::string> ignored;
    // The class bits first, to know the kind for the defaults.
    const unsigned classBits = ApplyNames(0, control.styles, ignored);
    // The defaults go in before the names, so that "!WS_VISIBLE" can take them out.
    unsigned style = WS_CHILD | WS_VISIBLE;
    if (IsTabStopByDefault(control, classBits))
        style |= WS_TABSTOP;
    if (control.className == "listbox")
        style |= LBS_NOTIFY;
    // WS_CHILD is put back last, so "!WS_CHILD" has no effect.
    return ApplyNames(style, control.styles, unknown) | WS_CHILD;
}

unsigned DialogControlFactory::DialogStyle(const std::vector<std::string>& names, std::vector<std::string>& unknown)
{
    if (names.empty())
        return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // Starts from 0: naming only WS_VISIBLE gives a dialog without the default caption.
    return ApplyNames(0, names, unknown);
}
