#include "platform/core/ObjectWithStyle.h"

#include "platform/core/StyleBase.h"
#include "platform/core/StylesContainer.h"

std::shared_ptr<StyleBase> ObjectWithStyle::Style()
{
    if (!m_style)
        if (const auto origin = OriginStyle(m_styleId)) {
            m_style = origin->Copy();
            m_style->SetId(StyleBase::OWN_STYLE_ID);
            m_style->ResetModFlags();
            // Also records which named style the own copy came from.
            m_style->CopySettingsFromSelectedStyle(origin);
        }
    return m_style;
}

std::shared_ptr<StyleBase> ObjectWithStyle::GetStyleToEdit(int part)
{
    const auto style = Style();
    if (!style || part == 0)
        return style;
    return style->GetRelatedStyle(part);
}

std::shared_ptr<StyleBase> ObjectWithStyle::OriginStyle(int id) const
{
    if (id != 0)
        if (auto named = StylesContainer::Instance().FindStyle(id))
            return named;
    return DefaultStyle();
}

int ObjectWithStyle::GetDSParam(int part, int parameter)
{
    const auto style = GetStyleToEdit(part);
    return style ? style->GetValue(parameter) : 0;
}

void ObjectWithStyle::KeepBackup()
{
    if (!m_backup && Style())
        m_backup = m_style->Copy();
}

void ObjectWithStyle::ChangeDSParam(int part, int parameter, int value)
{
    KeepBackup();
    const auto style = GetStyleToEdit(part);
    if (!style)
        return;
    if (value == kAutomatic) {
        auto origin = OriginStyle(m_styleId);
        if (origin && part != 0)
            origin = origin->GetRelatedStyle(part);
        if (!origin)
            return;
        style->SetValue(parameter, origin->GetValue(parameter));
        style->SetChangedParameter(parameter, false);
    } else {
        style->SetValue(parameter, value);
    }
    style->InvalidatePreview();
}

void ObjectWithStyle::ApplyDSParam() { m_backup.reset(); }

void ObjectWithStyle::CancelDSParam()
{
    if (m_backup)
        m_style->CopyFrom(*m_backup);
    m_backup.reset();
}

void ObjectWithStyle::DSRestore()
{
    const auto origin = OriginStyle(m_styleId);
    if (!origin || !Style())
        return;
    m_style->CopyFrom(*origin);
    m_style->ResetModFlags();
    for (int key : m_style->GetRelatedStyleKeys())
        if (const auto own = m_style->GetOwnStyle(key))
            own->ResetModFlags();
    m_backup.reset();
}

void ObjectWithStyle::OnPreviewStyleChanged(int id)
{
    KeepBackup();
    m_pendingStyleId = id;
    if (const auto origin = OriginStyle(id); origin && m_style)
        m_style->CopySettingsFromSelectedStyle(origin);
}

void ObjectWithStyle::CancelPreviewStyle()
{
    m_pendingStyleId = m_styleId;
    CancelDSParam();
}

void ObjectWithStyle::ApplyPreviewStyle()
{
    m_styleId = m_pendingStyleId;
    m_backup.reset();
}
