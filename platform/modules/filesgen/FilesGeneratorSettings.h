#pragma once

// The files generator's settings the ribbon changes: whether the columns of
// its window are locked (neither resized nor moved). The consumer applies a
// change to its window (AppFilesGeneratorConsumer::ApplySettings).
class FilesGeneratorSettings {
public:
    void SetColumnsLocked(bool locked) { m_columnsLocked = locked; }
    bool AreColumnsLocked() const { return m_columnsLocked; }

private:
    bool m_columnsLocked = false;
};
