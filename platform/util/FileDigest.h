#pragma once
#include <string>

// A digest of a file's bytes (BLAKE2b), to tell later whether the file
// still holds what was written.
class FileDigest {
public:
    // As hexadecimal text; empty when `path` is no regular file or cannot be
    // read. A link is not followed.
    static std::string Of(const std::wstring& path);
};
