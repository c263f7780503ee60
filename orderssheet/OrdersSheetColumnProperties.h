#pragma once
#include <memory>

class Settings;

// One column of a sheet table: its kind, width, visibility and text style.
// The style is named by id (0 none, -2 the column's own style, else a named
// text style); the own style's stored form ("TabColStylOwn") is kept as read
// and written back only for a column that has one.
class OrdersSheetColumnProperties {
public:
    static constexpr int kNoStyle = 0;
    static constexpr int kOwnStyle = -2;

    OrdersSheetColumnProperties() = default;
    OrdersSheetColumnProperties(int kind, int width) : m_kind(kind), m_width(width) {}

    int GetKind() const { return m_kind; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool UsesOwnStyle() const { return m_useOwnStyle; }

    int GetStyleId() const { return m_styleId; }
    void SetStyleId(int id) { m_styleId = id; }
    int GetPendingStyleId() const { return m_pendingStyleId; }
    // The id a file keeps: the previewed one while a preview runs.
    int GetEffectiveStyleId() const { return m_previewing ? m_pendingStyleId : m_styleId; }

    const std::shared_ptr<Settings>& GetOwnStyleNode() const { return m_ownStyle; }
    void SetOwnStyleNode(std::shared_ptr<Settings> node) { m_ownStyle = std::move(node); }

    void SetKind(int kind) { m_kind = kind; }

private:
    bool m_useOwnStyle = false;
    int m_kind = 0;
    int m_width = 0;
    bool m_visible = true;
    int m_styleId = kNoStyle;
    int m_pendingStyleId = kNoStyle;
    bool m_previewing = false;
    std::shared_ptr<Settings> m_ownStyle;
};
