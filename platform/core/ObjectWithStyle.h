#pragma once
#include <memory>

class Settings;
class StyleBase;

// Something drawn with a display style of its own: a copy that follows a
// named style (its id; 0 none) and keeps what the user changed. Display
// parameters change as a preview and are then applied or cancelled; a
// named style can be previewed and applied the same way. UI thread only.
class ObjectWithStyle {
public:
    // The value that puts back the named style's value of a parameter.
    static constexpr int kAutomatic = 0x7FFFFFFF;

    ObjectWithStyle() = default;
    virtual ~ObjectWithStyle() = default;
    ObjectWithStyle(const ObjectWithStyle&) = delete;
    ObjectWithStyle& operator=(const ObjectWithStyle&) = delete;

    // The style drawn with, made from DefaultStyle on first use.
    std::shared_ptr<StyleBase> Style();
    int StyleId() const { return m_styleId; }
    // The module's default style of this kind.
    virtual std::shared_ptr<StyleBase> DefaultStyle() const = 0;
    // Part 0 is the style itself, any other the related style of that key.
    virtual std::shared_ptr<StyleBase> GetStyleToEdit(int part);

    int GetDSParam(int part, int parameter);
    // A preview: kAutomatic takes the named style's value.
    virtual void ChangeDSParam(int part, int parameter, int value);
    void ApplyDSParam();
    void CancelDSParam();
    // Every parameter back to the named style's (or the default's).
    void DSRestore();

    // Shows the named style `id` (0: the default) until applied or cancelled.
    void OnPreviewStyleChanged(int id);
    void CancelPreviewStyle();
    void ApplyPreviewStyle();

    // The style in a window file: the named style followed ("StyleId" and
    // its GUID "OriginGuid") and the own copy with the user's changes
    // ("StyleOwn"). With `embedStyles` the named style goes along in full
    // ("StyleNamed"), so the file brings it to another computer.
    void SerialiseStyles(Settings& node, bool embedStyles);
    // Follows the named style found by GUID, else by id, else the embedded
    // one (added to the container), else the default; the own copy's values
    // lie over it. A copy that does not read is logged and dropped.
    void UnserialiseStyles(const Settings& node);
    // Tells the owner to redraw with the style as it is now.
    void ForceStyleChangedNotification() { OnStyleChanged(); }

protected:
    virtual void OnStyleChanged() {}
    // The named style followed, or the default.
    std::shared_ptr<StyleBase> OriginStyle(int id) const;

private:
    void KeepBackup();

    std::shared_ptr<StyleBase> m_style;
    std::shared_ptr<StyleBase> m_backup;
    int m_styleId = 0;
    int m_pendingStyleId = 0;
};
