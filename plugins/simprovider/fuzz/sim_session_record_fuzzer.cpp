// Feeds arbitrary bytes to the reader of the simulated market's kept session,
// as they come and sealed with the checksum the reader checks first, so that
// the checks behind it are reached too. A record it reads writes back to
// bytes that read as the same record.
#include "plugins/simprovider/SimSessionRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::wstring error;
    SimSessionRecord::FromBytes(bytes, error);
    SimSessionRecord::Seal(bytes);
    const std::optional<SimSessionRecord> record = SimSessionRecord::FromBytes(bytes, error);
    if (!record)
        return 0;
    const std::string written = record->ToBytes();
    const std::optional<SimSessionRecord> again = SimSessionRecord::FromBytes(written, error);
    if (!again || again->ToBytes() != written)
        std::abort();
    return 0;
}
