#pragma once
#include "platform/core/IGenericModule.h"

#include <string>

// The cloud services: one per process, made on first use. Stand-in until the
// cloud services arrive: it has its module name and talks to no server.
class CloudManager : public IGenericModule {
public:
    static constexpr wchar_t kModuleName[] = L"CloudAlert";

    static CloudManager& Instance()
    {
        static CloudManager instance;
        return instance;
    }

    CloudManager(const CloudManager&) = delete;
    CloudManager& operator=(const CloudManager&) = delete;

    std::wstring GetModuleName() const override { return kModuleName; }

private:
    CloudManager() = default;
};
