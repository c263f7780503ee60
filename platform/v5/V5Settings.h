#pragma once
#include "platform/core/Settings.h"

#include <memory>
#include <string>
#include <unordered_map>

// The writer of version-5 files: a tree addressed by narrow (UTF-8) names,
// saved in the settings file format. It wraps a Settings tree; the wrappers
// of the children live as long as the root.
class V5Settings {
public:
    V5Settings();
    ~V5Settings();
    V5Settings(const V5Settings&) = delete;
    V5Settings& operator=(const V5Settings&) = delete;

    V5Settings& operator[](const std::string& name);   // made when missing
    V5Settings& AddUnnamed();

    // Narrow text is UTF-8; every other value is stored as Settings stores it.
    V5Settings& operator=(const std::string& v);
    V5Settings& operator=(const char* v);
    template <typename T> V5Settings& operator=(const T& v)
    {
        *m_node = v;
        return *this;
    }

    // Atomic, like Settings::SaveToFile; the file reads back with
    // Settings::LoadFromFile under the same root name.
    bool SaveToFile(const std::wstring& path, const std::wstring& rootName) const;
    bool SaveToFile(const std::wstring& path, const std::string& rootName) const;

    const Settings& GetSettings() const { return *m_node; }

private:
    explicit V5Settings(Settings& node);
    V5Settings& Wrap(Settings& child);

    std::unique_ptr<Settings> m_tree;   // the root's own tree
    Settings* m_node;
    std::unordered_map<const Settings*, std::unique_ptr<V5Settings>> m_children;
};
