/*
 * Keeps a private style copy beside the named or default style it came from, and makes edits on
 * that copy as a preview. The first change saves a backup; applying drops it, cancelling copies it
 * back. Previewing a named style uses the same backup plus a pending id, which becomes the
 * followed id on apply. Loading settles the followed style first and then lays the saved copy over
 * it.
 */
#include "platform/core/ObjectWithStyle.h"

#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleBase.h"
#include "platform/core/StylesContainer.h"

#include <exception>

// Null when neither a named nor a default style is found, so callers check the result; a later
// call tries again.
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
    // An id that the container does not know falls back to the default, just as 0 does.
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
    // Only the state before the first change is kept, so cancelling undoes the whole run of
    // changes. Style() also makes the copy that the next line reads.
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
        // If the followed style has 20 and the user chose 35, this writes 20 back. The flag is
        // cleared after the write, so the parameter ends up as not changed by the user.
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
    // Copied into the existing object, so pointers handed out by Style() still refer to the style
    // in use. A backup exists only when m_style does.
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
    // Without the backup, a later cancel cannot bring back the changes undone here.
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
    // With no preview under way the pending id equals the current one, so the followed style stays
    // the same.
    m_styleId = m_pendingStyleId;
    m_backup.reset();
}

void ObjectWithStyle::SerialiseStyles(Settings& node, bool embedStyles)
{
    const auto named = m_styleId != 0 ? StylesContainer::Instance().FindStyle(m_styleId) : nullptr;
    // A followed style missing from the container is saved as 0 with an empty GUID; the own copy
    // is still written.
    node[L"StyleId"] = named ? m_styleId : 0;
    node[L"OriginGuid"] = named ? named->GetGuid() : std::wstring();
    if (const auto own = Style())
        StyleBase::SafeSerialize(own, node[L"StyleOwn"]);
    if (named && embedStyles)
        StyleBase::SafeSerialize(named, node[L"StyleNamed"]);
}

void ObjectWithStyle::UnserialiseStyles(const Settings& node)
{
    StylesContainer& container = StylesContainer::Instance();
    const auto defaultStyle = DefaultStyle();
    const StyleType type = defaultStyle ? defaultStyle->GetType() : nullptr;
    int id = 0;
    // The sources are tried in order, each only while id is still 0, and a style counts only if it
    // fits the default style's type. The embedded style is therefore added to the container only
    // when neither GUID nor stored id led to one.
    if (const std::wstring guid = static_cast<std::wstring>(node[L"OriginGuid"]); !guid.empty())
        if (const int found = container.FindStyle(guid); found != 0 && container.FindStyle(found, type))
            id = found;
    if (id == 0 && node.Exists(L"StyleId"))
        if (const int stored = static_cast<int>(node[L"StyleId"]); stored != 0 && container.FindStyle(stored, type))
            id = stored;
    if (id == 0 && node.Exists(L"StyleNamed"))
        if (const auto embedded = StyleBase::LoadStyle(node[L"StyleNamed"]); embedded && embedded->IsKindOf(type))
            id = container.AddStyle(embedded);
    m_styleId = id;
    m_pendingStyleId = id;
    // The old copy must go before Style() is called, or Style() would return it instead of
    // building one from the new id.
    m_style.reset();
    m_backup.reset();
    const auto own = Style();
    if (own && node.Exists(L"StyleOwn")) {
        try {
            own->Unserialize(node[L"StyleOwn"]);
            own->SetId(StyleBase::OWN_STYLE_ID);
        } catch (const std::exception&) {
            PluginBase::LogError(L"Style", L"ObjectWithStyle::UnserialiseStyles", __LINE__,
                                 L"Własny styl okna nie daje się odczytać: okno bierze styl, za którym idzie");
            // A partly read copy is dropped; the next Style() call makes a new one from the
            // followed style.
            m_style.reset();
        }
    }
    OnStyleChanged();
}
