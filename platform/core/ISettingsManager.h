#pragma once
#include <optional>
#include <string>

class Settings;

// The named settings nodes of one provider plug-in, each kept in a file of
// its own. The provider decides which nodes it loads and saves; nothing is
// saved by itself.
class ISettingsManager {
public:
    virtual ~ISettingsManager() = default;
    // Empties the node and reads it from the user's copy, else from the
    // installed defaults; true when a file with a "Settings" root was read.
    virtual bool Load(const std::wstring& nodeName) = 0;
    // Writes the node to the user's copy. Without a name every node is
    // saved in name order, stopping at the first that fails.
    virtual bool Save(const std::optional<std::wstring>& nodeName) = 0;
    // The node, made empty (and loaded when `load` is set) when missing.
    virtual Settings& GetSettings(const std::wstring& nodeName, bool load) = 0;
    // The node, or Settings::InvalidVariable; never makes one.
    virtual const Settings& FindSettings(const std::wstring& nodeName) const = 0;
    virtual std::wstring GetName() const = 0;
};
