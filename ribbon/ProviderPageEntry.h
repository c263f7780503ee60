#pragma once
#include "platform/ui/Image.h"

#include <optional>
#include <string>

class ProviderBase;

// One button of the application menu's page of data providers. Its command
// id is a window message registered under the provider's name and a
// process-wide number, so no two buttons of the process ever share an id,
// also when the page is built again. UI thread only.
class ProviderPageEntry {
public:
    explicit ProviderPageEntry(ProviderBase* provider) : m_provider(provider) {}

    // Takes the next number and registers the button's message; false for
    // no provider, a provider without a page entry or without a name, or
    // when registration fails.
    bool RegisterUniqueMessage();

    unsigned GetCommandId() const { return m_commandId; }
    const std::wstring& GetMessageName() const { return m_messageName; }
    ProviderBase* GetProvider() const { return m_provider; }
    std::wstring GetCaption() const;
    std::wstring GetDescription() const;
    // The provider's 32 x 32 icon, read once; null when it has none.
    const Image& GetIcon();

private:
    unsigned m_commandId = 0;
    std::wstring m_messageName;
    std::optional<Image> m_icon;
    ProviderBase* m_provider;
};
