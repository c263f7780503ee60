#pragma once
#include "platform/core/SettingsHold.h"

#include <cstddef>
#include <string>

class Settings;

// A walk over the children of a node: the first Iterate gives the first child;
// Iterate answers false at the end. The current child stays alive while the
// iterator holds it, even when it is detached from its parent meanwhile.
class SettingsIterator {
public:
    enum Filter { AllChildren, NamedChildren, UnnamedChildren };

    SettingsIterator() = default;
    bool Iterate();
    // Throws std::logic_error when there is no current child.
    explicit operator Settings&() const;
    Settings& Current() const;
    std::wstring GetName() const;
    void Release();

private:
    friend class Settings;
    SettingsIterator(Settings* owner, Filter filter);
    Settings* m_owner = nullptr;
    Filter m_filter = AllChildren;
    std::size_t m_next = 0;
    SettingsHold m_current;
};
