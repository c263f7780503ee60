#pragma once
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"
#include "platform/util/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

class Graphics;
class Image;
class Settings;

// The key that tells style classes apart: the address of a tag owned by
// the class, so equal keys mean the same class in every library.
using StyleType = const void*;

// A font or a pen a style owns; the caller gets a copy.
using StyleGdiObject = std::variant<Font, Pen>;

// A display style: numbered parameters (values, fonts and pens), related
// styles by small keys, an own-style table the related styles fall back to,
// and marks of the parameters the user changed. Named styles live in the
// StylesContainer with an id and a GUID; an own (unnamed) style has id -2.
// Each class registers a creator under its type name, so stored styles are
// made again by name. UI thread only.
class StyleBase : public std::enable_shared_from_this<StyleBase> {
public:
    using Creator = std::shared_ptr<StyleBase> (*)();

    static constexpr int OWN_STYLE_ID = -2;
    // The GUID written for an own style in place of a named style's GUID.
    static const std::wstring OWN_STYLE_GUID;

    StyleBase();
    StyleBase(const StyleBase&) = delete;
    StyleBase& operator=(const StyleBase&) = delete;

    // The virtual operations, in their fixed slot order (the destructor
    // first); classes add theirs after PaintPreview.
    virtual ~StyleBase();
    // Binds a related style; a key the class does not have throws.
    virtual void SetRelatedStyle(int key, const std::shared_ptr<StyleBase>& style);
    virtual int GetValue(int parameter) const;
    virtual std::optional<StyleGdiObject> GetGdiObject(int parameter) const;
    virtual std::shared_ptr<StyleBase> GetRelatedStyle(int key) const;
    virtual void SetValue(int parameter, int value);
    // The style keeps a copy.
    virtual void SetGdiObject(int parameter, const StyleGdiObject& object);
    // The base writes the name, GUIDs and changed marks; each class adds
    // every parameter, its own styles and its related-style references.
    virtual void Serialize(Settings& node) const;
    virtual void Unserialize(const Settings& node);
    virtual bool HasRelatedStyle(const std::shared_ptr<StyleBase>& style) const;
    virtual bool IsKindOf(StyleType type) const;
    virtual std::wstring GetTypeName() const = 0;
    virtual StyleType GetType() const = 0;
    // The module's default style of this kind.
    virtual std::shared_ptr<StyleBase> DefaultStyle() const;
    // Takes the source's values for the parameters this style has not changed.
    virtual void CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source);
    // The base takes the source's font or pen of a GDI parameter the user
    // did not change.
    virtual void UpdateChangedParameter(const std::shared_ptr<StyleBase>& source, int parameter);
    // Follows a new origin: the own styles update against the source's
    // related styles of the same keys.
    virtual void UpdateChangedParameters(const std::shared_ptr<StyleBase>& source);
    virtual CSize PreviewSize() const;
    virtual CSize PreviewSourceSize() const;
    virtual void PaintPreview(Graphics& graphics) const;

    // Creators by type name, registered during static initialisation.
    static bool RegisterInstanceCreator(const std::wstring& typeName, StyleType type, Creator creator);
    static std::shared_ptr<StyleBase> CreateStyleFromType(StyleType type);
    static std::shared_ptr<StyleBase> CreateStyleFromTypeName(const std::wstring& typeName);

    // Identity.
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    static int SafeGetId(const std::shared_ptr<StyleBase>& style) { return style ? style->GetId() : 0; }
    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }
    // OWN_STYLE_GUID for an own style.
    std::wstring GetGuid() const;
    void SetGuid(const std::wstring& guid) { m_guid = guid; }
    // The GUID of the named style an own copy was made from; empty when none.
    static std::wstring GetSourceOriginalGuid(const std::shared_ptr<StyleBase>& style);

    // Changed marks: what the user set himself, kept when an origin changes.
    void SetChangedParameter(int parameter, bool changed);
    bool IsChangedParameter(int parameter) const { return m_changed.count(parameter) != 0; }
    bool IsStyleModified() const { return !m_changed.empty(); }
    void ResetModFlags() { m_changed.clear(); }

    // The own style of a related-style key; empty for a key the class lacks.
    std::shared_ptr<StyleBase> GetOwnStyle(int key) const;
    std::set<int> GetRelatedStyleKeys() const;

    // A new style of the same class with every parameter and the same
    // identity; own related styles are copied, named ones shared.
    std::shared_ptr<StyleBase> Copy() const;
    // Every parameter, the changed marks and the related-style bindings of
    // `source`, keeping this style's identity. With `copyRelated` named
    // related styles are replaced by copies, else shared.
    void CopyFrom(const StyleBase& source, bool copyRelated = false);
    // key -> related style (a copy with `copies`).
    void CopyAllRelatedStylesToMap(std::map<int, std::shared_ptr<StyleBase>>& map, bool copies) const;
    // Every related named style becomes an own copy of its settings.
    void CopyRelatedStyleSettingsToOwn();
    // Where `related` is bound, an own copy of its settings takes its place.
    void CopyStyleSettingsToOwn(const std::shared_ptr<StyleBase>& related);
    // The own styles take the settings of the named styles they stand in
    // for; the bindings stay.
    void RefreshOwnStylesFromRelated();
    // SetRelatedStyle by id: -2 the own style, else the container's named
    // style of that id and type; nothing for an id the container lacks.
    bool SetRelatedStyle(int key, int styleId, StyleType type);

    // Cached preview picture, made by the installed renderer; null without one.
    using PreviewRenderer = std::function<std::shared_ptr<Image>(const StyleBase&)>;
    static void SetPreviewRenderer(PreviewRenderer renderer);
    std::shared_ptr<Image> Preview() const;
    void InvalidatePreview() const { m_preview.reset(); }
    // The previews of the container's styles that relate to `style`.
    static void InvalidatePreviewForRelatedStyles(const std::shared_ptr<StyleBase>& style);

    // Stored forms. A reference names a style by id and GUID (own: -2);
    // the full form holds the type name and every parameter.
    static void SerializeStyle(const std::shared_ptr<StyleBase>& style, Settings& node);
    static void SerializeStyle(const std::shared_ptr<StyleBase>& style, Settings& ownNode, Settings& idNode);
    static void SafeSerialize(const std::shared_ptr<StyleBase>& style, Settings& node);
    static void SafeUnserialize(const std::shared_ptr<StyleBase>& style, const Settings& node);
    // A new style of the stored type with the stored parameters; null for
    // an unknown type or a node that does not read (logged).
    static std::shared_ptr<StyleBase> LoadStyle(const Settings& node);

protected:
    // Makes the own style of `key` (a new style of `type` with defaults)
    // and binds it as the related style.
    void AddOwnStyle(int key, StyleType type);
    // Re-binds the related style `key` from a reference: the own style for
    // -2, else the container's style of the GUID (then the id) and `type`;
    // the own style when neither is known.
    void RestoreStyle(int key, const Settings& node, StyleType type);
    // Own styles under "OwnStyles" and references under their names.
    void SerializeRelated(Settings& node, const std::map<int, std::wstring>& names) const;
    void UnserializeRelated(const Settings& node, const std::map<int, std::wstring>& names, StyleType type);
    // Records where an own copy's settings came from.
    void NoteSource(const StyleBase& source);
    // The source's value of `parameter` unless this style changed it; the
    // parameter stays unchanged.
    void CopyValuesFromSelectedStyle(const std::shared_ptr<StyleBase>& source, int parameter);
    // Following a new origin: a value the user did not change takes the
    // origin's.
    void UpdateChangedValueParameter(const std::shared_ptr<StyleBase>& source, int parameter)
    {
        CopyValuesFromSelectedStyle(source, parameter);
    }
    bool IsOwnBinding(int key) const;
    // True while CopyFrom reads a whole style: a field the stored form
    // lacks is then cleared, not kept as a plain read keeps it.
    bool IsReplacing() const { return m_replacing; }
    // The own style of `key` takes `related`'s settings and its place.
    void BindOwnCopyOf(int key, const StyleBase& related);

    std::map<int, std::shared_ptr<StyleBase>> m_ownStyles;
    std::map<int, std::shared_ptr<StyleBase>> m_related;

private:
    friend class StylesContainer;

    int m_id = OWN_STYLE_ID;
    std::wstring m_name;
    std::wstring m_guid;
    std::wstring m_sourceGuid;
    std::set<int> m_changed;
    mutable std::shared_ptr<Image> m_preview;
    bool m_replacing = false;
};
