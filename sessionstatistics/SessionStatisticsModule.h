#pragma once
#include "platform/core/IGenericModule.h"
#include "sessionstatistics/ISessionStatisticsModule.h"

#include <string>

// The session statistics module. Stand-in until the module arrives: it has
// its name and window-file extension, no window and no processing thread.
class SessionStatisticsModule : public IGenericModule, public ISessionStatisticsModule {
public:
    static constexpr wchar_t kModuleName[] = L"SessionStatistics";
    static constexpr wchar_t kFileExtension[] = L".v5SS";

    SessionStatisticsModule() = default;
    SessionStatisticsModule(const SessionStatisticsModule&) = delete;
    SessionStatisticsModule& operator=(const SessionStatisticsModule&) = delete;

    std::wstring GetModuleName() const override { return kModuleName; }
    std::wstring GetFileExtension() const override { return kFileExtension; }
    // The name under which the module offers alert arguments.
    std::wstring GetSourceModuleName() const { return kModuleName; }
    // Stops the processing thread when there is one; called before the module is dropped.
    void StopProcessingThread() {}

    void ToggleWindow() override {}
    Wnd* GetWindow() const override { return nullptr; }
    bool IsWindowVisible() const override { return false; }
    bool IsWindowActive() const override { return false; }
    bool IsTopPaneVisible() const override { return false; }
    bool IsBottomPaneVisible() const override { return false; }
};
