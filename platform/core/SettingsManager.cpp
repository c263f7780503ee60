/*
 * Keeps settings nodes in memory by name and moves them between there and UTF-16LE XML files. Load
 * takes the user's file, or the installed one when the user has none, while saving goes to the
 * user's path alone. GetSettings creates nodes on demand and can call Load, which calls
 * GetSettings back with loading turned off so that the two do not recurse. A node has to be in the
 * map before Load runs, because Load fills whatever node the map holds under that name.
 */
#include "platform/core/SettingsManager.h"

#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/SettingsPaths.h"
#include "platform/util/Markup.h"
#include "platform/util/OFiles.h"
#include "platform/util/TextHelper.h"

namespace {

const wchar_t kRootName[] = L"Settings";
const wchar_t kDeclaration[] = L"<?xml version=\"1.0\"?>\r\n";
const wchar_t kStylesNodeName[] = L"Styles";

std::string EncodeUtf16Le(const std::wstring& text)
{
    const std::u16string units = TextHelper::ToUtf16(text);
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        // The low byte goes first whatever the machine's own byte order: U+0105 becomes 05 01.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Whole code units only, up to the first NUL.
std::wstring DecodeUtf16Le(std::string_view bytes)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // The test on i + 1 leaves out an odd last byte: five bytes give units at 0 and 2, and the
    // byte at 4 is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The casts to unsigned char keep a byte of 0x80 or more from being sign-extended and
        // spoiling the other half of the unit.
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                (static_cast<unsigned char>(bytes[i + 1]) << 8));
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return TextHelper::FromUtf16(units);
}

}  // namespace

SettingsManager::SettingsManager(std::wstring name)
    : m_name(std::move(name))
{
}

bool SettingsManager::Load(const std::wstring& nodeName)
{
    Settings& node = GetSettings(nodeName, false);
    // Cleared before the search for a file, so a node with no file at all ends up empty instead of
    // keeping its old content.
    node.Clear();
    std::wstring path;
    if (!GetUserSettingsFilePath(m_name, nodeName, false, path) && !GetInstallSettingsFilePath(m_name, nodeName, path))
        return false;
    std::string bytes;
    const bool read = OFiles::ReadFile(path, bytes);
    if (read && ParseFileContent(bytes, node))
        return true;
    // A half-read node is worse than an empty one.
    node.Clear();
    SettingsFile::KeepUnreadable(path, read ? L"niepoprawna treść" : L"nie można odczytać pliku",
                                 L"obowiązują ustawienia domyślne modułu " + m_name);
    return false;
}

bool SettingsManager::Save(const std::optional<std::wstring>& nodeName)
{
    if (nodeName)
        return SaveNode(*nodeName);
    // Stops at the first node that fails, leaving the later ones in name order unwritten. SaveNode
    // finds each of these names in the map already, so it adds no entry during the loop.
    for (const auto& entry : m_nodes) {
        if (!SaveNode(entry.first))
            return false;
    }
    return true;
}

Settings& SettingsManager::GetSettings(const std::wstring& nodeName, bool load)
{
    auto found = m_nodes.find(nodeName);
    if (found != m_nodes.end())
        return *found->second;
    // The reference stays good while other nodes are added, since the map holds pointers; only
    // LoadStylesNode puts another node in an entry's place. A failed load still answers the node,
    // left empty.
    Settings& node = *m_nodes.emplace(nodeName, std::make_shared<Settings>()).first->second;
    if (load)
        Load(nodeName);
    return node;
}

const Settings& SettingsManager::FindSettings(const std::wstring& nodeName) const
{
    auto found = m_nodes.find(nodeName);
    return found != m_nodes.end() ? *found->second : Settings::InvalidVariable;
}

std::wstring SettingsManager::GetName() const
{
    return m_name;
}

std::shared_ptr<Settings> SettingsManager::LoadStylesNode()
{
    auto node = std::make_shared<Settings>();
    // Load fills this new node through the map. Holders of the previous shared_ptr keep the old
    // node, but plain references to it last only as long as such a holder. After a failure the
    // empty node stays in the map although the answer is null.
    m_nodes[kStylesNodeName] = node;
    return Load(kStylesNodeName) ? node : nullptr;
}

std::string SettingsManager::MakeFileContent(const Settings& node)
{
    Markup xml;
    xml.AddElem(kRootName);
    node.FillXml(xml);
    return EncodeUtf16Le(kDeclaration + xml.GetDoc());
}

bool SettingsManager::ParseFileContent(std::string_view bytes, Settings& node)
{
    Markup xml;
    if (!xml.SetDoc(DecodeUtf16Le(bytes)) || !xml.FindElem(kRootName))
        return false;
    return node.ParseXml(xml);
}

bool SettingsManager::SaveNode(const std::wstring& nodeName)
{
    // Asks for loading, so that saving a name not used before reads its stored content first
    // instead of writing an empty node over it.
    const std::string bytes = MakeFileContent(GetSettings(nodeName, true));
    std::wstring path;
    return GetUserSettingsFilePath(m_name, nodeName, true, path) && OFiles::WriteFileAtomic(path, bytes);
}
