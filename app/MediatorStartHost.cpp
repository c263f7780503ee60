/*
 * Carries out the steps of the program's start and end by passing them to the central AppMediator,
 * to objects its factory makes, and to the two callbacks for themes and frame. Constructing the
 * host already needs the mediator and its factory; DestroyServices ends the mediator, after which
 * the methods that go through Mediator() are no longer meant to be called.
 */
#include "app/MediatorStartHost.h"

#include "app/AppMediator.h"
#include "app/ArgumentParser.h"
#include "app/CrashHandlerHolder.h"
#include "app/CrashReportSender.h"
#include "app/IUpdatesHandler.h"
#include "app/Valmoro4FactoryBase.h"

// Fetched now and held here, so the two update calls need no mediator later. It may be null, and
// then they do nothing.
MediatorStartHost::MediatorStartHost() : m_updates(Mediator().GetFactory()->CreateUpdatesHandler())
{
}

MediatorStartHost::~MediatorStartHost() = default;

AppMediator& MediatorStartHost::Mediator() const
{
    return *AppMediator::Instance();
}

std::wstring MediatorStartHost::GetProductName() const
{
    return Mediator().GetAppName();
}

void MediatorStartHost::InstallCrashHandler()
{
    const auto factory = Mediator().GetFactory();
    // The factory is captured by value, so the holder can ask for a handler after this method has
    // returned.
    m_crashHandler = std::make_unique<CrashHandlerHolder>([factory] { return factory->CreateCrashReportHandler(); });
    m_crashHandler->InstallCrashHandler(L"", L"");
    // The mediator gets a plain pointer; the holder stays owned here and outlives the mediator in
    // DestroyServices.
    Mediator().SetCrashHandlerHolder(m_crashHandler.get());
    m_crashReports = std::make_unique<CrashReportSender>();
    m_crashReports->Start();
}

std::shared_ptr<ArgumentParser> MediatorStartHost::CreateArgumentParser()
{
    return Mediator().GetFactory()->CreateArgumentParser();
}

bool MediatorStartHost::InitServices()
{
    return Mediator().Init();
}

bool MediatorStartHost::LoadThemes()
{
    // No loader counts as success; a loader's own failure is passed on.
    return !m_loadThemes || m_loadThemes();
}

IAppFrame* MediatorStartHost::CreateFrame()
{
    return m_makeFrame ? m_makeFrame() : nullptr;
}

bool MediatorStartHost::OpenFile(const std::wstring& path, bool asDesktop)
{
    return Mediator().OpenFile(path, asDesktop);
}

bool MediatorStartHost::IsWindowFileName(const std::wstring& path) const
{
    return Mediator().FindModuleForWindowFile(path) != nullptr;
}

void MediatorStartHost::ShowError(const std::wstring& text)
{
    Mediator().ShowError(L"", text);
}

void MediatorStartHost::AbortStart()
{
    Mediator().AbortStart();
}

void MediatorStartHost::RunUpdaterHidden()
{
    if (m_updates)
        m_updates->RunHidden();
}

void MediatorStartHost::AskToUpdate()
{
    if (m_updates)
        m_updates->AskToUpdate();
}

void MediatorStartHost::DestroyServices()
{
    // Stopped while the log still takes its lines.
    m_crashReports.reset();
    // The crash handler is removed after this, so it still covers the mediator's destruction.
    AppMediator::DestroyInstance();
    if (m_crashHandler)
        m_crashHandler->RemoveCrashHandler();
}

std::shared_ptr<const AboutDlgData> MediatorStartHost::GetAboutDlgData() const
{
    const auto& factory = Mediator().GetFactory();
    return factory ? factory->GetAboutDlgData() : nullptr;
}

void MediatorStartHost::SaveAdditionalLogBuffer()
{
    Mediator().SaveAdditionalLogBuffer();
}

void MediatorStartHost::CollectModulesWithStyles(std::vector<IGenericModule*>& modules) const
{
    // InstanceIfMade rather than Instance, so that asking for styles does not create a mediator.
    if (AppMediator* mediator = AppMediator::InstanceIfMade())
        mediator->CollectModulesWithStyles(modules);
}
