#pragma once

class Settings;

// Keeps one node of a settings tree alive while held, also after it is
// taken out of its parent.
class SettingsHold {
public:
    SettingsHold() = default;
    explicit SettingsHold(Settings* node);
    SettingsHold(const SettingsHold& other);
    SettingsHold(SettingsHold&& other) noexcept;
    SettingsHold& operator=(SettingsHold other) noexcept;
    ~SettingsHold();

    Settings* Get() const { return m_node; }
    void Reset();

private:
    Settings* m_node = nullptr;
};
