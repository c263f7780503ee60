// A consumer plug-in for the loader's tests. The build gives each copy its
// name (TEST_CONSUMER_NAME), window-file extension (TEST_CONSUMER_EXTENSION),
// readiness (TEST_CONSUMER_READY) and settings group number
// (TEST_CONSUMER_GROUP).
#include "app/tests/plugins/PluginEventLog.h"
#include "app/tests/plugins/TestSettingsGroup.h"
#include "platform/core/ConsumerBase.h"
#include "platform/core/IAlertArgumentSource.h"
#include "platform/util/TextHelper.h"

namespace {

class TestConsumer : public ConsumerBase {
public:
    ~TestConsumer() override { Record("Unloaded"); }

    std::wstring GetModuleName() const override { return TextHelper::FromUtf8(TEST_CONSUMER_NAME); }
    std::wstring GetFileExtension() const override { return TextHelper::FromUtf8(TEST_CONSUMER_EXTENSION); }
    bool IsReady() const override { return TEST_CONSUMER_READY; }
    std::shared_ptr<GeneralSettingsGroupManagerBase> GeneralSettingsGroupManager() override { return m_group; }

    void NotifySeriesChanged() override { Record("NotifySeriesChanged"); }
    void NotifyFrame(Wnd* mainFrame) override { Record(mainFrame ? "NotifyFrame" : "NotifyFrame without a frame"); }
    void StopWork() override
    {
        Record("StopWork");
        ConsumerBase::StopWork();
    }
    void Release() override { Record("Release"); }

private:
    static void Record(const std::string& event) { PluginEventLog::Add(TEST_CONSUMER_NAME ":" + event); }

    std::shared_ptr<GeneralSettingsGroupManagerBase> m_group = std::make_shared<TestSettingsGroup>(TEST_CONSUMER_GROUP);
};

#ifdef TEST_CONSUMER_ARGUMENT_SOURCE
// A copy that offers alert arguments (TEST_CONSUMER_ARGUMENT_SOURCE): every
// one is taken, and their values come from the test.
class TestArgumentSource : public TestConsumer, public IAlertArgumentSource {
public:
    void SendArgumentValues(std::shared_ptr<AlertExprArgList>) override {}
    void ForwardArgumentEvent(const AlertExprArgDesc&) override {}
    bool IsArgumentSupported(const AlertExprArgDesc&) override { return true; }
    bool RegisterArgument(const AlertExprArgDesc&) override { return true; }
    void UnregisterArgument(const AlertExprArgDesc&) override {}
};
TestArgumentSource g_consumer;
#else
TestConsumer g_consumer;
#endif

}  // namespace

extern "C" ConsumerBase* GetConsumer()
{
    return &g_consumer;
}
