/*
 * Shows a theme's popup menu and, when the edit command is chosen, switches to that theme and
 * opens style editing for the default style that fits the window's noun. TrackMenu stores the
 * theme index that EditMainStyle reads; while it is still -1, EditMainStyle leaves the theme
 * alone. Choose only looks up the title and style and changes nothing. The function that tracks
 * the menu is one slot shared by all instances.
 */
#include "styles/MenuMainStyle.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/kit/CommandBars.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MenuTracker.h"
#include "platform/util/TextHelper.h"
#include "ribbon/ApplicationThemes.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/IRibbonFrame.h"
#include "styles/StyleEditModeHandler.h"

namespace {

unsigned TrackAtCursor(const std::vector<MenuItem>& menu, ModuleWndBase& owner)
{
    // TPM_RETURNCMD makes the call return the chosen id, and TPM_NONOTIFY keeps menu messages from
    // the owner window, so TrackMenu has to carry out the command itself.
    return MenuTracker::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                       InputState::GetCursorPos(), owner.GetWnd());
}

MenuMainStyle::MenuTracking& TrackSlot()
{
    static MenuMainStyle::MenuTracking track = TrackAtCursor;
    return track;
}

// The nouns of the windows and what the style-edit title calls them.
struct Kind {
    const wchar_t* noun;
    const wchar_t* titleNoun;
};
constexpr Kind kKinds[] = {
    {L"arkusza zleceń", L"okna pełnego arkusza zleceń"},
    {L"ofert", L"okna ofert"},
    {L"szczegółów", L"okna informacji szczegółowych"},
    {L"transakcji", L"okna transakcji"},
    {L"monitora transakcji", L"okna monitora transakcji"},
    {L"tabeli", L"tabeli"},
    {L"statystyki sesji", L"okna statystyki sesji"},
};

} // namespace

MenuMainStyle::MenuMainStyle(ModuleWndBase& window, ApplicationThemes* themes, DefaultStyleOf defaultStyleOf)
    : m_window(window), m_themes(themes), m_defaultStyleOf(std::move(defaultStyleOf))
{
}

void MenuMainStyle::SetTrackMenu(MenuTracking track)
{
    // An empty function puts the default back, so the slot can be called without a check.
    TrackSlot() = track ? std::move(track) : TrackAtCursor;
}

bool MenuMainStyle::TrackMenu(CPoint /*point*/, int themeIndex)
{
    m_themeIndex = themeIndex;
    const std::vector<MenuItem>* resource = ResourceManager::Instance().LoadMenu(kMenuId);
    const std::wstring noun = m_window.GetMainStyleMenuDescrPart();
    if (!resource || resource->empty() || noun.empty())
        return false;
    // Works on a copy, because the caption is changed below and the loaded resource must keep its
    // %s for the next window. A resource that starts with a popup is unwrapped one level.
    std::vector<MenuItem> menu = resource->front().kind == MenuItem::Kind::Popup ? resource->front().items : *resource;
    for (MenuItem& item : menu)
        if (item.id == kCmdEditMainStyle)
            TextHelper::ReplaceFirst(item.caption, L"%s", noun);
    const unsigned command = TrackSlot()(menu, m_window);
    // A dismissed menu still counts as shown; false is kept for having no menu or no noun.
    if (command == 0)
        return true;
    if (RibbonsFactory* factory = GetGlobalRibbonsFactory())
        if (CommandBars* bars = factory->GetCommandBars())
            bars->CloseAllPopups();
    if (command == kCmdEditMainStyle)
        EditMainStyle();
    return true;
}

MenuMainStyle::Choice MenuMainStyle::Choose(const std::wstring& noun) const
{
    if (noun == L"wykresu") {
        const int context = ActiveObjectsContainer::GetActivateContext();
        if (context == 3)
            return {L"formacji", ActiveObjectsContainer::GetAutoStyle(3)};
        // With a pointer series active, context 2 falls through to the chart window's own style.
        if (context == 2 && !ActiveObjectsContainer::IsActivePointerSerie())
            return {L"elementu wykresu", ActiveObjectsContainer::GetAutoStyle(2)};
        ChartConsumer* chart = GetChartConsumer();
        return {L"okna wykresu", chart ? chart->DefaultStyle() : nullptr};
    }
    for (const Kind& kind : kKinds)
        if (noun == kind.noun)
            return {kind.titleNoun, m_defaultStyleOf ? m_defaultStyleOf(noun) : nullptr};
    return {};
}

void MenuMainStyle::EditMainStyle()
{
    if (m_themes && m_themeIndex != -1) {
        const ApplicationTheme* current = m_themes->GetCurrent();
        int currentIndex = 0;
        for (int i = 0; i < m_themes->GetCount(); ++i)
            if (m_themes->GetAt(i) == current)
                currentIndex = i;
        // Selects only on a real change: with the current theme at index 2, a click on 2 does
        // nothing and a click on 0 selects 0.
        if (m_themeIndex != currentIndex)
            m_themes->SelectByIndex(m_themeIndex);
    }
    // Looked up after the theme switch, so whatever the switch changes is already in place. With a
    // null style the mode does not open, but the theme stays switched.
    const Choice choice = Choose(m_window.GetMainStyleMenuDescrPart());
    if (choice.style)
        StyleEditModeHandler::Instance().EditStyle(StyleEditModeHandler::FormatTitle(choice.titleNoun), choice.style);
}
