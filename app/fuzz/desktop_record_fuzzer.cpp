// Feeds arbitrary bytes to the reader of a desktop's record (the hidden file
// in a desktop's folder that names what its saves wrote): whatever it takes
// names only paths inside the folder and reads back as itself.
#include "app/DesktopRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<DesktopRecord> record =
        DesktopRecord::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!record)
        return 0;
    for (const auto* files : {&record->files, &record->oldFiles})
        for (const auto& [path, digest] : *files)
            if (!DesktopRecord::IsInsidePath(path))
                std::abort();
    for (const auto* folders : {&record->folders, &record->oldFolders})
        for (const std::wstring& path : *folders)
            if (!DesktopRecord::IsInsidePath(path))
                std::abort();
    const std::optional<DesktopRecord> again = DesktopRecord::FromText(record->ToText());
    if (!again || again->ToText() != record->ToText())
        std::abort();
    return 0;
}
