// Feeds arbitrary bytes to the reader of plug-in settings files, and checks
// that whatever it accepts is written and read back unchanged.
#include "platform/core/Settings.h"
#include "platform/core/SettingsManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Settings node;
    if (!SettingsManager::ParseFileContent(std::string_view(reinterpret_cast<const char*>(data), size), node))
        return 0;
    Settings again;
    if (!SettingsManager::ParseFileContent(SettingsManager::MakeFileContent(node), again) || !(again == node))
        std::abort();
    return 0;
}
