#pragma once
#include "app/IAppStartHost.h"

#include <functional>
#include <memory>

class AppMediator;
class CrashHandlerHolder;
class CrashReportSender;
class IUpdatesHandler;

// The application object's services in the program: the central object,
// the edition factory's crash and update handlers, and the window layer's
// themes and frame, which it is given as it arrives.
class MediatorStartHost : public IAppStartHost {
public:
    using ThemesLoader = std::function<bool()>;
    using FrameMaker = std::function<IAppFrame*()>;

    // Creates the central object.
    MediatorStartHost();
    ~MediatorStartHost() override;
    MediatorStartHost(const MediatorStartHost&) = delete;
    MediatorStartHost& operator=(const MediatorStartHost&) = delete;

    // Without a loader the start has no themes to load; without a maker it
    // ends once the services have started.
    void SetThemesLoader(ThemesLoader loader) { m_loadThemes = std::move(loader); }
    void SetFrameMaker(FrameMaker maker) { m_makeFrame = std::move(maker); }

    std::wstring GetProductName() const override;
    // Also starts sending the reports of earlier crashes in the background.
    void InstallCrashHandler() override;
    std::shared_ptr<ArgumentParser> CreateArgumentParser() override;
    bool InitServices() override;
    bool LoadThemes() override;
    IAppFrame* CreateFrame() override;
    bool OpenFile(const std::wstring& path, bool asDesktop) override;
    bool IsWindowFileName(const std::wstring& path) const override;
    void ShowError(const std::wstring& text) override;
    void AbortStart() override;
    void RunUpdaterHidden() override;
    void AskToUpdate() override;
    void DestroyServices() override;
    std::shared_ptr<const AboutDlgData> GetAboutDlgData() const override;
    void SaveAdditionalLogBuffer() override;
    void CollectModulesWithStyles(std::vector<IGenericModule*>& modules) const override;

private:
    AppMediator& Mediator() const;

    std::unique_ptr<CrashHandlerHolder> m_crashHandler;
    std::unique_ptr<CrashReportSender> m_crashReports;
    std::shared_ptr<IUpdatesHandler> m_updates;
    ThemesLoader m_loadThemes;
    FrameMaker m_makeFrame;
};
