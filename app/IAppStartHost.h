#pragma once
#include <vector>
#include <memory>
#include <string>

class AboutDlgData;
class ArgumentParser;
class IAppFrame;

// The services the application object starts and stops, in the order it
// calls them; the central object behind them in the program, a fake in tests.
class IGenericModule;

class IAppStartHost {
public:
    virtual ~IAppStartHost() = default;

    virtual std::wstring GetProductName() const = 0;
    virtual void InstallCrashHandler() = 0;
    // The edition's command-line reader.
    virtual std::shared_ptr<ArgumentParser> CreateArgumentParser() = 0;
    // The central object's start; false ends the start.
    virtual bool InitServices() = 0;
    virtual bool LoadThemes() = 0;
    // A created, shown frame whose window exists, or null (the start ends).
    virtual IAppFrame* CreateFrame() = 0;
    virtual bool OpenFile(const std::wstring& path, bool asDesktop) = 0;
    // The path names a module window file (by its extension), whether or not it reads.
    virtual bool IsWindowFileName(const std::wstring& path) const = 0;
    // Tells the user (a notification over the frame).
    virtual void ShowError(const std::wstring& text) = 0;
    // A start that failed after the services were started.
    virtual void AbortStart() = 0;
    virtual void RunUpdaterHidden() = 0;
    virtual void AskToUpdate() = 0;
    virtual void DestroyServices() = 0;
    // Where the edition writes the version on the About picture; null: nowhere.
    virtual std::shared_ptr<const AboutDlgData> GetAboutDlgData() const { return nullptr; }
    // Writes the additional log buffer to its file.
    virtual void SaveAdditionalLogBuffer() {}
    // The modules whose windows have display styles, for the theme export.
    virtual void CollectModulesWithStyles(std::vector<IGenericModule*>& /*modules*/) const {}
};
