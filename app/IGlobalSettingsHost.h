#pragma once
#include <memory>
#include <string>
#include <vector>

class DataVersionUpdater;
class ProviderBase;

// What the global settings need of the central object and of the window
// layer. The provider queries keep the signatures of IAppMediator, so the
// central object answers both with one function.
class IGlobalSettingsHost {
public:
    virtual ~IGlobalSettingsHost() = default;

    // The loaded provider of that name (any case) while it runs, else null.
    virtual ProviderBase* GetRunningProvider(const std::wstring& name) const = 0;
    // Appends every loaded provider in load order; answers the current one.
    virtual ProviderBase* GetProviders(std::vector<ProviderBase*>& providers) const = 0;
    // The one data version updater, made on first request.
    virtual std::shared_ptr<DataVersionUpdater> GetDataVersionUpdater() = 0;

    // After the user saved the global settings: the current skin is applied
    // again; the screen tabs move to `position` when the frame exists and
    // they stand elsewhere; every consumer is told.
    virtual void ReapplyApplicationSkin() = 0;
    virtual void MoveScreenTabs(unsigned position) = 0;
    virtual void NotifyGlobalSettingsChanged() = 0;
    // The time source changed: the status bar's status text is emptied when
    // the frame exists.
    virtual void ClearStatusBarText() = 0;
};
