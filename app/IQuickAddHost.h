#pragma once
#include <string>
#include <vector>

class ProviderBase;

// What the quick-add window needs of the program: the loaded providers and
// the current one, making a provider current, and the log.
class IQuickAddHost {
public:
    virtual ~IQuickAddHost() = default;
    // Appends every loaded provider in load order; answers the current one.
    virtual ProviderBase* GetProviders(std::vector<ProviderBase*>& providers) const = 0;
    virtual void SetCurrentProvider(ProviderBase* provider) = 0;
    virtual void LogError(const std::wstring& source, const std::wstring& function, int line,
                          const std::wstring& text) = 0;
};
