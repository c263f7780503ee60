#pragma once
#include "platform/core/ISettingsManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Settings nodes named by case-sensitive names, each stored as
// <product folder>/<manager name>/<node name>.settings.xml, with the installed
// defaults in "InstallSettings" beside the program (SettingsPaths.h).
//
// File format: UTF-16LE without byte-order mark, starting with
// `<?xml version="1.0"?>` CR LF, one root element "Settings" holding the node.
// Not thread-safe: callers keep their calls apart.
class SettingsManager : public ISettingsManager {
public:
    explicit SettingsManager(std::wstring name);

    bool Load(const std::wstring& nodeName) override;
    bool Save(const std::optional<std::wstring>& nodeName) override;
    Settings& GetSettings(const std::wstring& nodeName, bool load) override;
    const Settings& FindSettings(const std::wstring& nodeName) const override;
    std::wstring GetName() const override;

    // Replaces "Styles" by a new node and loads it; null when nothing loaded.
    std::shared_ptr<Settings> LoadStylesNode();

    // The bytes of a settings file holding `node`, and the reverse: true when
    // the bytes hold a "Settings" root, which then fills `node`. An odd last
    // byte is ignored; the text ends at its first NUL character.
    static std::string MakeFileContent(const Settings& node);
    static bool ParseFileContent(std::string_view bytes, Settings& node);

private:
    bool SaveNode(const std::wstring& nodeName);

    std::wstring m_name;
    std::map<std::wstring, std::shared_ptr<Settings>> m_nodes;
};
