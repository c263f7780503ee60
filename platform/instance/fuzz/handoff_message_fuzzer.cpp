// Feeds arbitrary bytes, as any local process may send them, to the reader
// of hand-off messages, and checks that whatever it accepts encodes back to
// the same bytes.
#include "platform/instance/HandOffMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto message = HandOffMessage::Decode(bytes);
    if (message && message->Encode() != bytes)
        std::abort();
    return 0;
}
