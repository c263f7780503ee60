// Feeds arbitrary bytes to the reader of what still reads of a spoilt
// settings file (a last session), and checks what it keeps: a file that
// reads whole is read as the plain reader reads it; what it keeps, and the
// record it left out, are written and read back unchanged with no value
// left out; and what it wrote salvages to the same tree with nothing to
// report.
#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsSalvage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kRoot[] = L"LastSession";

// The written form of `node`, which must read back whole and equal.
std::string CheckRoundTrip(const Settings& node)
{
    std::string saved;
    std::wstring error;
    Settings again;
    if (!node.SaveToUtf8(kRoot, saved) || !again.LoadFromUtf8(saved, kRoot, error) ||
        !SettingsFile::ReplacedByLastLoad().empty() || !(again == node))
        std::abort();
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Settings salvaged;
    SettingsSalvage::Report report;
    if (!SettingsSalvage::Read(salvaged, bytes, kRoot, report))
        return 0;
    report.Describe();

    Settings whole;
    std::wstring error;
    if (bytes.find('\0') == std::string_view::npos && whole.LoadFromUtf8(bytes, kRoot, error) &&
        (!(whole == salvaged) || report.cut))
        std::abort();

    const std::string saved = CheckRoundTrip(salvaged);
    if (report.cutRecord)
        CheckRoundTrip(*report.cutRecord);
    Settings again;
    SettingsSalvage::Report second;
    if (!SettingsSalvage::Read(again, saved, kRoot, second) || !(again == salvaged) || !second.Describe().empty())
        std::abort();
    return 0;
}
