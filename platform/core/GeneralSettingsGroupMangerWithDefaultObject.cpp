/*
 * Keeps the template copy inside a settings group in step with the template file, both when the
 * group is saved and when the file is written, using the path remembered from the last extraction.
 */
#include "platform/core/GeneralSettingsGroupMangerWithDefaultObject.h"

#include "platform/core/Settings.h"
#include "platform/util/OFiles.h"

GeneralSettingsGroupMangerWithDefaultObject::GeneralSettingsGroupMangerWithDefaultObject(std::wstring templatePathKey)
    : m_templatePathKey(std::move(templatePathKey))
{
}

void GeneralSettingsGroupMangerWithDefaultObject::ExtractDefaultObjectFilePath(const Settings& node)
{
    m_defaultObjectFilePath = static_cast<std::wstring>(node[m_templatePathKey]);
}

bool GeneralSettingsGroupMangerWithDefaultObject::SaveGroup(const Settings& node)
{
    auto copy = std::make_shared<Settings>(node);
    // Taken before the extraction overwrites the member; read afterwards, the two paths would be
    // equal and a newly chosen template would not be loaded.
    const std::wstring before = m_defaultObjectFilePath;
    ExtractDefaultObjectFilePath(*copy);
    if (!m_defaultObjectFilePath.empty() && m_defaultObjectFilePath != before &&
        OFiles::FileExists(m_defaultObjectFilePath))
        LoadDefaultObjectFile(copy);
    return SaveCurrent(*copy);
}

void GeneralSettingsGroupMangerWithDefaultObject::OnStateFileContentChanged(const std::wstring& path)
{
    // The empty test keeps a group without a template from matching an empty path.
    if (m_defaultObjectFilePath.empty() || path != m_defaultObjectFilePath)
        return;
    const std::shared_ptr<Settings> current = LoadCurrentSettingsNode();
    LoadDefaultObjectFile(current);
    SaveCurrent(*current);
}

bool GeneralSettingsGroupMangerWithDefaultObject::SaveCurrent(const Settings& node)
{
    return GeneralSettingsGroupManagerBase::SaveGroup(node);
}
