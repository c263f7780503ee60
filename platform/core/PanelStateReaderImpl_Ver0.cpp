/*
 * Loads a panel file and walks its unnamed entries, answering names and window places for the
 * current one. Iterate must return true before an entry can be asked about; until then, and after
 * the end, names are empty and places are nullopt. A stored rectangle that passes the place check
 * comes back as a placement, one that fails it as the refused rectangle.
 */
#include "platform/core/PanelStateReaderImpl_Ver0.h"

#include <cstdlib>

// m_settings is declared before m_loaded, so it is already built when the file is loaded into it.
PanelStateReaderImpl_Ver0::PanelStateReaderImpl_Ver0(const std::wstring& path)
    : m_loaded(m_settings.LoadFromFile(path, L"Panel"))
{
    if (m_loaded)
        m_iterator = m_settings.IteratorUnnamed();
}

PanelStateReaderImpl_Ver0::~PanelStateReaderImpl_Ver0() = default;

std::wstring PanelStateReaderImpl_Ver0::GetModuleName() const
{
    return ReadCurrent(L"ConsumerName");
}

std::wstring PanelStateReaderImpl_Ver0::GetWindowName() const
{
    return ReadCurrent(L"WindowName");
}

bool PanelStateReaderImpl_Ver0::IsLoaded() const
{
    return m_loaded;
}

bool PanelStateReaderImpl_Ver0::Iterate()
{
    m_onEntry = m_iterator && m_iterator->Iterate();
    return m_onEntry;
}

std::wstring PanelStateReaderImpl_Ver0::ReadCurrent(const std::wstring& key) const
{
    if (!m_onEntry)
        return {};
    const Settings& entry = m_iterator->Current();
    return static_cast<std::wstring>(entry[key]);
}

namespace {

// Far beyond any screen, or empty: a damaged file, not a place.
bool IsPlace(const CRect& rect)
{
    // The limit is 1048576 either way: a left edge of -50 passes, one of 2000000 does not.
    constexpr int kLimit = 1 << 20;
    for (const int value : {rect.left, rect.top, rect.right, rect.bottom}) {
        if (std::abs(value) > kLimit)
            return false;
    }
    return !rect.IsRectEmpty();
}

} // namespace

std::optional<CRect> PanelStateReaderImpl_Ver0::GetRefusedRect() const
{
    if (!m_onEntry)
        return std::nullopt;
    // A value that does not read at all is told with the file's other ones.
    const Settings& rect = m_iterator->Current()[L"WindowRect"];
    // HasValue comes first, so an entry with no rectangle is not reported as having lost one.
    if (!rect.HasValue() || IsPlace(static_cast<CRect>(rect)))
        return std::nullopt;
    return static_cast<CRect>(rect);
}

std::optional<SavedWindowPlacement> PanelStateReaderImpl_Ver0::GetWindowPlacement() const
{
    if (!m_onEntry)
        return std::nullopt;
    const Settings& entry = m_iterator->Current();
    if (!entry.Exists(L"WindowRect"))
        return std::nullopt;
    const CRect rect = static_cast<CRect>(entry[L"WindowRect"]);
    if (!IsPlace(rect))
        return std::nullopt;
    SavedWindowPlacement placement{rect};
    // A missing flag counts as false.
    placement.maximized = entry.Exists(L"Maximized") && static_cast<bool>(entry[L"Maximized"]);
    placement.minimized = entry.Exists(L"Minimized") && static_cast<bool>(entry[L"Minimized"]);
    return placement;
}
