#pragma once
#include "platform/core/Settings.h"

#include <optional>
#include <string>

// Where a module window lay in its panel: its normal rectangle in the
// panel's client coordinates and whether it was maximised or minimised.
struct SavedWindowPlacement {
    CRect rect;
    bool maximized = false;
    bool minimized = false;
};

// Reader of a panel file (root "Panel", one unnamed entry per module window)
// of the older layout, which names the module in "ConsumerName". Loads the
// file when made; a file that does not load has no entries.
//
// Module and window names are answered as the file holds them; whoever turns
// one into a path checks it with OPath::IsSafePathComponent.
class PanelStateReaderImpl_Ver0 {
public:
    explicit PanelStateReaderImpl_Ver0(const std::wstring& path);
    // The iterator points into this object's tree.
    PanelStateReaderImpl_Ver0(const PanelStateReaderImpl_Ver0&) = delete;
    PanelStateReaderImpl_Ver0& operator=(const PanelStateReaderImpl_Ver0&) = delete;
    virtual ~PanelStateReaderImpl_Ver0();

    // Names of the current entry; empty when there is none.
    virtual std::wstring GetModuleName() const;
    virtual std::wstring GetWindowName() const;
    // The current entry's place; none in files written before windows had
    // places, or when the rectangle is empty or absurd.
    std::optional<SavedWindowPlacement> GetWindowPlacement() const;
    // The current entry's rectangle when it reads but is no place (empty or
    // absurd): the user is told that the window lost it.
    std::optional<CRect> GetRefusedRect() const;

    bool IsLoaded() const;
    // Steps to the next entry (the first on the first call); false at the end.
    bool Iterate();

protected:
    std::wstring ReadCurrent(const std::wstring& key) const;

private:
    Settings m_settings;
    std::optional<SettingsIterator> m_iterator;
    bool m_loaded = false;
    bool m_onEntry = false;
};
