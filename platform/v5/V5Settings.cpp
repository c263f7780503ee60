/*
 * Puts narrow-name access on top of a Settings tree: names and narrow text are converted from
 * UTF-8, and children are reached through wrappers that their parent wrapper owns. The root owns
 * the tree; a child wrapper just points into it.
 */
#include "platform/v5/V5Settings.h"

#include "platform/util/TextHelper.h"

V5Settings::V5Settings() : m_tree(std::make_unique<Settings>()), m_node(m_tree.get()) {}

V5Settings::V5Settings(Settings& node) : m_node(&node) {}

V5Settings::~V5Settings() = default;

V5Settings& V5Settings::Wrap(Settings& child)
{
    // Keyed by the child's address, so asking again for the same child returns the same wrapper
    // and earlier references stay good.
    auto& wrapper = m_children[&child];
    if (!wrapper)
        wrapper.reset(new V5Settings(child));
    return *wrapper;
}

V5Settings& V5Settings::operator[](const std::string& name)
{
    return Wrap((*m_node)[TextHelper::FromUtf8(name)]);
}

V5Settings& V5Settings::AddUnnamed()
{
    return Wrap(m_node->AddUnnamed());
}

V5Settings& V5Settings::operator=(const std::string& v)
{
    *m_node = TextHelper::FromUtf8(v);
    return *this;
}

V5Settings& V5Settings::operator=(const char* v)
{
    // A null pointer is stored as empty text.
    return *this = std::string(v ? v : "");
}

bool V5Settings::SaveToFile(const std::wstring& path, const std::wstring& rootName) const
{
    return m_node->SaveToFile(path, rootName);
}

bool V5Settings::SaveToFile(const std::wstring& path, const std::string& rootName) const
{
    return SaveToFile(path, TextHelper::FromUtf8(rootName));
}
