// Feeds arbitrary bytes to the style file reader, and checks that a style it
// accepts writes a stored form that reads back to the same stored form.
#include "platform/core/Settings.h"
#include "platform/core/StyleBase.h"
#include "platform/core/StylesContainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Settings file;
    std::wstring error;
    if (!file.LoadFromUtf8(bytes, StylesContainer::kFileRoot, error))
        return 0;
    const auto style = StyleBase::LoadStyle(file);
    if (!style)
        return 0;
    Settings once;
    StyleBase::SafeSerialize(style, once);
    const auto again = StyleBase::LoadStyle(once);
    if (!again)
        std::abort();
    Settings twice;
    StyleBase::SafeSerialize(again, twice);
    if (!(once == twice))
        std::abort();
    return 0;
}
