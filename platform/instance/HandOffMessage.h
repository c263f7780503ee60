#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What a second instance sends the running one: the hand-off message's name
// (UTF-8; the receiver refuses another installation's) and an absolute path
// (the file name's bytes, UTF-8 or not), each ended by a NUL. The receiver
// answers one byte: kOpened, kNotOpened, or kClosing when it is closing and
// takes no more files.
struct HandOffMessage {
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr char kOpened = '1';
    static constexpr char kNotOpened = '0';
    static constexpr char kClosing = 'C';

    std::wstring name;
    std::wstring path;

    std::string Encode() const;
    // Nothing for a message that is not exactly two valid fields.
    static std::optional<HandOffMessage> Decode(std::string_view bytes);
};
