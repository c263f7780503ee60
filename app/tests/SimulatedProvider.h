#pragma once
#include "platform/core/ProviderBase.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>

// The simulated market, loaded from the test program's Providers folder as
// the program loads it; released at the end of the test.
class SimulatedProvider {
public:
    SimulatedProvider()
    {
        const auto library =
            std::filesystem::canonical("/proc/self/exe").parent_path() / "Providers" / "SimProvider.so";
        void* handle = dlopen(library.c_str(), RTLD_NOW);
        EXPECT_NE(handle, nullptr) << dlerror();
        const auto getProvider =
            handle ? reinterpret_cast<ProviderBase* (*)()>(dlsym(handle, "GetProvider")) : nullptr;
        m_provider = getProvider ? getProvider() : nullptr;
        EXPECT_NE(m_provider, nullptr);
    }
    ~SimulatedProvider()
    {
        if (m_provider)
            m_provider->Release();
    }
    SimulatedProvider(const SimulatedProvider&) = delete;
    SimulatedProvider& operator=(const SimulatedProvider&) = delete;

    ProviderBase* Get() const { return m_provider; }

private:
    ProviderBase* m_provider = nullptr;
};
