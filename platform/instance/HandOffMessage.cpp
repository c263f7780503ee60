/*
 * Turns the two fields into bytes and back, refusing input that does not have exactly this layout.
 */
#include "platform/instance/HandOffMessage.h"

#include "platform/util/PathBytes.h"
#include "platform/util/TextHelper.h"

std::string HandOffMessage::Encode() const
{
    // Name "A" and path "/b" give five bytes: A, NUL, /, b, NUL. Decode then finds the NULs at 1
    // and 4.
    std::string bytes = TextHelper::ToUtf8(name);
    bytes.push_back('\0');
    bytes += PathBytes::FromText(path);
    bytes.push_back('\0');
    return bytes;
}

std::optional<HandOffMessage> HandOffMessage::Decode(std::string_view bytes)
{
    if (bytes.size() > kMaxBytes)
        return std::nullopt;
    const std::size_t nameEnd = bytes.find('\0');
    if (nameEnd == std::string_view::npos)
        return std::nullopt;
    const std::size_t pathEnd = bytes.find('\0', nameEnd + 1);
    // The second NUL must be the last byte, so both a cut-off message and trailing bytes are
    // refused.
    if (pathEnd == std::string_view::npos || pathEnd + 1 != bytes.size())
        return std::nullopt;
    HandOffMessage message;
    if (!TextHelper::TryFromUtf8(bytes.substr(0, nameEnd), message.name))
        return std::nullopt;
    // A file's name is its bytes, UTF-8 or not.
    message.path = PathBytes::ToText(bytes.substr(nameEnd + 1, pathEnd - nameEnd - 1));
    return message;
}
