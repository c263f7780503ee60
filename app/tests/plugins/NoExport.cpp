// A library in a plug-in folder that exports neither "GetProvider" nor
// "GetConsumer".
#include "app/tests/plugins/PluginEventLog.h"

namespace {

struct Witness {
    ~Witness() { PluginEventLog::Add("NoExport:Unloaded"); }
};

Witness g_witness;

}  // namespace

extern "C" int GetSomethingElse()
{
    return 1;
}
