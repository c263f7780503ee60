/*
 * Keeps a column's text style through the preview, apply and cancel steps of a gallery. A set
 * m_backupStyle marks a running preview: it holds the own style as it was, while the own style is
 * overwritten with each previewed one. EnableOwnStyle commits the pending id and SetStyle(0,
 * false) goes back to the committed state; both drop the backup, which ends the preview.
 */
#include "orderssheet/OrdersSheetColumnStyle.h"

#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/OrdersSheetStyleParameter.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"

OrdersSheetColumnStyle::OrdersSheetColumnStyle(const OrdersSheetColumnStyle& other)
{
    *this = other;
}

OrdersSheetColumnStyle& OrdersSheetColumnStyle::operator=(const OrdersSheetColumnStyle& other)
{
    if (this == &other)
        return *this;
    m_useOwnStyle = other.m_useOwnStyle;
    m_styleId = other.m_styleId;
    m_pendingStyleId = other.m_pendingStyleId;
    // The shared pointer may be the own style itself, as SetStyleId leaves it for the own id.
    std::tie(m_ownStyle, m_backupStyle, m_sharedStyle) =
        CopyOwnBackupShared(other.m_ownStyle, other.m_backupStyle, other.m_sharedStyle);
    return *this;
}

std::shared_ptr<StyleBase> OrdersSheetColumnStyle::FindNamed(int id)
{
    return StylesContainer::Instance().FindStyle(id, StyleTextField::Type);
}

std::shared_ptr<StyleBase> OrdersSheetColumnStyle::GetOrCreateOwnStyle()
{
    if (!m_ownStyle)
        m_ownStyle = StyleTextField::CreateInstance();
    return m_ownStyle;
}

std::shared_ptr<StyleBase> OrdersSheetColumnStyle::GetEffectiveStyle() const
{
    // A preview with pending id 0 is a preview of "no style", so neither the own nor the shared
    // style may show.
    if (m_backupStyle && m_pendingStyleId == 0)
        return nullptr;
    return m_useOwnStyle ? m_ownStyle : m_sharedStyle;
}

std::shared_ptr<StyleBase> OrdersSheetColumnStyle::GetCellSourceStyle() const
{
    if (m_backupStyle && m_pendingStyleId == 0)
        return nullptr;
    if (const auto effective = GetEffectiveStyle())
        return effective;
    return m_ownStyle;
}

void OrdersSheetColumnStyle::SetStyle(int id, bool preview)
{
    if (preview) {
        // Only the first preview takes the backup; a later one would save an already previewed
        // look.
        if (!m_backupStyle)
            m_backupStyle = GetOrCreateOwnStyle()->Copy();
        ChooseStyle(id);
        return;
    }
    if (id != 0) {
        ChooseStyle(id);
        return;
    }
    if (!m_backupStyle)
        return;
    const auto committed = FindNamed(m_styleId);
    // A committed named style wins over the backup, so the own style follows its present settings.
    GetOrCreateOwnStyle()->CopySettingsFromSelectedStyle(committed ? committed : m_backupStyle);
    m_backupStyle.reset();
    m_sharedStyle.reset();
    m_useOwnStyle = m_styleId != 0;
}

void OrdersSheetColumnStyle::ChooseStyle(int id)
{
    const auto named = FindNamed(id);
    GetOrCreateOwnStyle()->CopySettingsFromSelectedStyle(named ? named : m_backupStyle);
    m_pendingStyleId = StyleBase::SafeGetId(named);
    m_sharedStyle = named;
    m_useOwnStyle = true;
}

void OrdersSheetColumnStyle::EnableOwnStyle()
{
    m_useOwnStyle = true;
    // The pending id must be taken over before it is cleared. With committed 5 and pending 8, the
    // column ends with committed 8 and pending 0.
    m_styleId = m_pendingStyleId;
    m_pendingStyleId = 0;
    if (m_sharedStyle) {
        GetOrCreateOwnStyle()->CopySettingsFromSelectedStyle(m_sharedStyle);
    } else {
        // No named style was chosen: the own style gets its look from before the preview back and
        // is no longer used.
        if (m_backupStyle)
            GetOrCreateOwnStyle()->CopySettingsFromSelectedStyle(m_backupStyle);
        m_useOwnStyle = false;
    }
    m_backupStyle.reset();
}

void OrdersSheetColumnStyle::ResetStyleParameter(int parameter)
{
    auto source = FindNamed(m_styleId);
    if (!source)
        source = OrdersSheetStyleEnvironment::GetFocusedCellFallback();
    if (source)
        ResetTextStyleParameter(GetOrCreateOwnStyle(), source, parameter);
}

void OrdersSheetColumnStyle::SetStyleId(int id)
{
    if (id == StyleBase::OWN_STYLE_ID) {
        // The shared pointer is aimed at the own style, so GetEffectiveStyle finds it even while
        // m_useOwnStyle is false.
        m_sharedStyle = GetOrCreateOwnStyle();
        m_styleId = id;
    } else if (id == 0) {
        m_sharedStyle.reset();
        m_styleId = 0;
    } else {
        m_sharedStyle = FindNamed(id);
        if (m_sharedStyle)
            m_styleId = m_sharedStyle->GetId();
    }
}
