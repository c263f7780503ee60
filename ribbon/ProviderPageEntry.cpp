/*
 * Gives a provider's button its command id, texts and icon. Everything shown comes from the
 * provider, and without one the texts and the icon are empty. RegisterUniqueMessage has to succeed
 * before GetCommandId returns anything but 0.
 */
#include "ribbon/ProviderPageEntry.h"

#include "platform/core/ProviderBase.h"
#include "platform/kit/PngDecoder.h"
#include "platform/util/OFiles.h"
#include "platform/util/TextHelper.h"
#include "platform/util/UniqueMessage.h"

#include <atomic>

namespace {

std::atomic<unsigned> g_nextEntryNumber{1};
// An icon file larger than this is not an icon.
constexpr std::size_t kMaxIconBytes = 1u << 20;

} // namespace

bool ProviderPageEntry::RegisterUniqueMessage()
{
    if (!m_provider || !m_provider->HasProvidersPageEntry())
        return false;
    const std::wstring name = m_provider->GetName();
    if (name.empty())
        return false;
    // The number keeps two providers of the same name apart: with 7 next, "Abc" registers as
    // "Abc7". It is used up even when registration fails.
    m_messageName = name + std::to_wstring(g_nextEntryNumber++);
    m_commandId = UniqueMessage::Register(m_messageName);
    return m_commandId != 0;
}

std::wstring ProviderPageEntry::GetCaption() const
{
    return m_provider ? m_provider->GetName() : std::wstring{};
}

std::wstring ProviderPageEntry::GetDescription() const
{
    return m_provider ? m_provider->GetDescription() : std::wstring{};
}

const Image& ProviderPageEntry::GetIcon()
{
    // The empty image is stored before the file is read, so a missing or unreadable icon is not
    // tried again on later calls.
    if (!m_icon) {
        m_icon.emplace();
        const std::wstring path = m_provider ? m_provider->GetIcon() : std::wstring{};
        std::string bytes;
        if (!path.empty() && OFiles::ReadFile(path, bytes, kMaxIconBytes))
            *m_icon = PngDecoder::Decode(bytes, TextHelper::ToUtf8(path));
    }
    return *m_icon;
}
