/*
 * Passes display-options calls on to the one bound object, handing over the part number only where
 * a parameter is changed or read and ignoring the kind throughout. With nothing bound, commands do
 * nothing and queries answer 0, false or an empty pointer, so callers need no check of their own
 * before calling.
 */
#include "app/ObjectWithStyleDisplayOptions.h"

#include "platform/core/ObjectWithStyle.h"
#include "platform/core/StyleBase.h"

void ObjectWithStyleDisplayOptions::ChangeParam(int part, int param, int value)
{
    if (m_object)
        m_object->ChangeDSParam(part, param, value);
}

int ObjectWithStyleDisplayOptions::GetParam(int part, int param) const
{
    // A 0 can mean that nothing is bound or that the parameter is 0; the caller cannot tell which.
    return m_object ? m_object->GetDSParam(part, param) : 0;
}

void ObjectWithStyleDisplayOptions::ApplyParams()
{
    if (m_object)
        m_object->ApplyDSParam();
}

void ObjectWithStyleDisplayOptions::CancelParams()
{
    if (m_object)
        m_object->CancelDSParam();
}

void ObjectWithStyleDisplayOptions::Restore(int /*part*/)
{
    RestoreAll();
}

void ObjectWithStyleDisplayOptions::RestoreAll()
{
    if (m_object)
        m_object->DSRestore();
}

int ObjectWithStyleDisplayOptions::GetStyleId(int /*kind*/) const
{
    return m_object ? m_object->StyleId() : 0;
}

bool ObjectWithStyleDisplayOptions::PreviewStyle(int /*kind*/, int styleId)
{
    if (!m_object)
        return false;
    // The true below says only that an object was there to ask, not that it took the style number.
    m_object->OnPreviewStyleChanged(styleId);
    return true;
}

void ObjectWithStyleDisplayOptions::CancelPreviewStyle(int /*kind*/)
{
    if (m_object)
        m_object->CancelPreviewStyle();
}

void ObjectWithStyleDisplayOptions::ApplyPreviewStyle(int /*kind*/)
{
    if (m_object)
        m_object->ApplyPreviewStyle();
}

std::shared_ptr<StyleBase> ObjectWithStyleDisplayOptions::GetDefaultStyle(int /*kind*/) const
{
    return m_object ? m_object->DefaultStyle() : nullptr;
}

std::shared_ptr<StyleBase> ObjectWithStyleDisplayOptions::GetOwnStyleToEdit(int /*kind*/)
{
    return m_object ? m_object->Style() : nullptr;
}

void ObjectWithStyleDisplayOptions::Redraw(int /*part*/)
{
    if (m_object)
        m_object->ForceStyleChangedNotification();
}
