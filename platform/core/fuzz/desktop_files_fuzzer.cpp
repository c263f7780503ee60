// Feeds arbitrary bytes to the readers of desktop, last-session and panel
// files: the layout detection of every version and the walk over a panel's
// module windows.
#include "platform/core/PanelStateReader.h"
#include "platform/core/SessionStateReader.h"
#include "platform/util/testing/FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring path = FuzzInputFile(data, size, "input.v4s");
    SessionStateReader session;
    if (session.Load(path)) {
        session.GetDesktopNode();
        session.GetConsumersNode();
        session.GetModulesStatesNode();
    }
    PanelStateReader panel(path);
    while (panel.IsLoaded() && panel.Iterate()) {
        panel.GetModuleName();
        panel.GetWindowName();
    }
    return 0;
}
