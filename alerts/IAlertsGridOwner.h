#pragma once

struct Font;

// What the alert grids' handlers ask of the alerts manager window.
class IAlertsGridOwner {
public:
    // 0 "Zdefiniowane", 1 "Wygenerowane", 2 before any page was shown.
    virtual int GetActiveTab() const = 0;
    virtual bool HasWindow() const = 0;
    // The grids' text font; new history lines are drawn in the highlight one.
    virtual const Font& GetNormalFont() const = 0;
    virtual const Font& GetHighlightFont() const = 0;
    // The ribbon's caption follows the selected alert.
    virtual void UpdateRibbonCaption() = 0;
    virtual void DeleteSelectedAlert() = 0;
    virtual void EditSelectedAlert() = 0;

protected:
    ~IAlertsGridOwner() = default;
};
