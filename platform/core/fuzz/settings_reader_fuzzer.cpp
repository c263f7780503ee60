// Feeds arbitrary bytes to the settings file reader, and checks that whatever
// it accepts is written and read back unchanged (with no value left out the
// second time), and that the general XML reader (which a comment after the
// root element leaves it to) reads the same tree and leaves out the same
// values.
#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/util/Markup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr wchar_t kRoot[] = L"Root";

void CheckRoundTrip(const Settings& node)
{
    std::string saved;
    std::wstring error;
    Settings again;
    std::string savedAgain;
    if (!node.SaveToUtf8(kRoot, saved) || !again.LoadFromUtf8(saved, kRoot, error) ||
        !SettingsFile::ReplacedByLastLoad().empty() || !(again == node) || !again.SaveToUtf8(kRoot, savedAgain) ||
        savedAgain != saved)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Settings file;
    std::wstring error;
    if (file.LoadFromUtf8(bytes, kRoot, error)) {
        const std::vector<std::wstring> replaced = SettingsFile::ReplacedByLastLoad();
        CheckRoundTrip(file);
        Settings general;
        if (!general.LoadFromUtf8(std::string(bytes) + "<!---->", kRoot, error) || !(general == file) ||
            SettingsFile::ReplacedByLastLoad() != replaced)
            std::abort();
    }

    // The node reader on any root element, without the file's root checks.
    Markup xml;
    Settings node;
    if (xml.SetDocUtf8(bytes) && xml.FindElem() && node.ParseXml(xml))
        CheckRoundTrip(node);
    return 0;
}
