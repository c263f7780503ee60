// A provider plug-in for the loader's tests. The build gives each copy its
// name (TEST_PROVIDER_NAME), whether it takes its settings store
// (TEST_PROVIDER_ACCEPTS) and whether the export answers an object at all
// (TEST_PROVIDER_ANSWERS).
#include "app/tests/plugins/PluginEventLog.h"
#include "platform/core/ISettingsManager.h"
#include "platform/core/ProviderBase.h"
#include "platform/util/TextHelper.h"

namespace {

class TestProvider : public ProviderBase {
public:
    ~TestProvider() override { Record("Unloaded"); }

    std::wstring GetModuleName() const override { return TextHelper::FromUtf8(TEST_PROVIDER_NAME); }

    bool SetSettingsManager(ISettingsManager* settings) override
    {
        Record("SetSettingsManager " + TextHelper::ToUtf8(settings->GetName()));
        SetRunning(TEST_PROVIDER_ACCEPTS);
        return TEST_PROVIDER_ACCEPTS;
    }
    void StopWork() override
    {
        Record("StopWork");
        ProviderBase::StopWork();
    }
    void Release() override { Record("Release"); }

    void GetAssetSeries(const Asset&, std::set<DSProp>&) const override {}
    void GetOwnSeries(std::set<DSProp>&) const override {}
    void GetAssets(std::vector<Asset>&) const override {}
    bool RegisterReceiver(IDataReceiver*, const Asset&) override { return false; }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override {}

private:
    static void Record(const std::string& event) { PluginEventLog::Add(TEST_PROVIDER_NAME ":" + event); }
};

TestProvider g_provider;

}  // namespace

extern "C" ProviderBase* GetProvider()
{
    return TEST_PROVIDER_ANSWERS ? &g_provider : nullptr;
}
