#pragma once
#include "platform/core/IGenericModule.h"
#include "platform/core/PluginBase.h"

#include <memory>

class Asset;
class GeneralSettingsGroupManagerBase;
class GeneratedAlertInfo;
class Wnd;

// Base of a display plug-in (its export "GetConsumer" answers its one object)
// and of the module libraries' consumers. Its window files and desktop state
// go through IGenericModule. Every operation is called on the UI thread;
// operations are declared in the order the module libraries rely on.
class ConsumerBase : public IGenericModule, public PluginBase {
public:
    // The application's main frame window, null while it has none.
    virtual void NotifyFrame(Wnd* /*mainFrame*/) {}
    // (Release, slot 17, is PluginBase's.)
    // The application's catalogue of data series was rebuilt.
    virtual void NotifySeriesChanged() {}
    // Only a ready consumer is used and gets a command target.
    virtual bool IsReady() const { return true; }
    // Display styles were changed from a style gallery.
    virtual void NotifyStylesChanged() {}
    // A local alert fired.
    virtual void NotifyAlertGenerated(const GeneratedAlertInfo& /*alert*/) {}
    virtual void NotifySkinChanged() {}
    // The general settings were saved.
    virtual void NotifyGlobalSettingsChanged() {}
    // Drops the unsaved edits of the module's styles.
    virtual void DiscardStyleChanges() {}
    // Adds an instrument chosen in the quick-add window to the target window.
    virtual void AddAssetToWindow(Wnd* /*target*/, const Asset& /*asset*/) {} // slot 22

    // The consumer's page of the options dialog; empty when it has none.
    virtual std::shared_ptr<GeneralSettingsGroupManagerBase> GeneralSettingsGroupManager() { return {}; }
};
