#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The additional log: the latest lines kept in memory (the oldest dropped
// beyond Capacity) and written to its file only when the user asks for it.
// Lines use the format of LogLine with the level INFO. Thread-safe.
class LogBuffer {
public:
    static constexpr std::size_t Capacity = 10000;

    // Sets the file that SaveBufferContent writes; lines added before are kept.
    static void Init(const std::wstring& path);
    // Forgets the file and the lines.
    static void Close();

    static void AddLog(std::wstring_view text, std::wstring_view source, std::wstring_view function, int line);
    // Replaces the file with the buffered lines, oldest first, atomically.
    // False without a file or when the write fails.
    static bool SaveBufferContent();
    static std::size_t GetLineCount();
};
