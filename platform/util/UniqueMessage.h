#pragma once
#include <string>

// A window message registered by name: every registration of one name within
// the process gives the same id, from 0xC000 to 0xFFFF as registered window
// messages have. Id 0 means the registration failed (empty name, or every id
// of the range taken). Thread-safe.
class UniqueMessage {
public:
    static constexpr unsigned kFirstId = 0xC000;
    static constexpr unsigned kLastId = 0xFFFF;

    explicit UniqueMessage(const std::wstring& name) : m_id(Register(name)) {}

    unsigned GetId() const { return m_id; }
    operator unsigned() const { return m_id; }

    static unsigned Register(const std::wstring& name);

private:
    unsigned m_id;
};
