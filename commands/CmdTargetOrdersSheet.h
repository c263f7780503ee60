#pragma once
#include "commands/CmdTargetBase.h"
#include "styles/StylePreviewGalleryHelper.h"

#include <memory>
#include <optional>

class IOrdersSheetCommandHost;
class IOrdersSheetCommandWindow;
struct NotifyHeader;

// The ribbon command target of the orders sheet: the commands of its four
// tabs act on a sheet window. Panels, mode, colouring mode and the style
// galleries act on the module's last activated sheet; colours, fonts and
// restores on the active module window when it is a sheet. A previewed
// colour is written into the sheet at once; cancelling puts back the value
// the sheet had. UI thread only.
class CmdTargetOrdersSheet : public CmdTargetBase {
public:
    // Display targets of the colour and font commands.
    enum Target { OddField = 0, EvenField = 1, FocusedColumn = 2, FocusedRow = 3, CurrentPriceRow = 4 };
    static constexpr unsigned kModeButton = 456;
    static constexpr unsigned kContentGroup = 439;
    static constexpr unsigned kSheetStyleGallery = 490;
    static constexpr unsigned kColumnStyleGallery = 462;
    static constexpr unsigned kRowStyleGallery = 460;
    static constexpr unsigned kVisibleColumnsGallery = 463;

    explicit CmdTargetOrdersSheet(std::shared_ptr<IOrdersSheetCommandHost> host);

    // The display target and parameter of a colour gallery; false for other ids.
    static bool ColourOf(unsigned id, int& target, int& parameter);

private:
    struct Colour {
        int target;
        int parameter;
    };
    // The value the sheet had before a colour gallery's preview.
    struct Before {
        Colour colour;
        int value;
    };

    IOrdersSheetCommandWindow* ManagerSheet() const;
    IOrdersSheetCommandWindow* ActiveSheet() const;
    // The active sheet when it has a focused cell.
    IOrdersSheetCommandWindow* FocusedSheet() const;
    void EnableWithFocusedCell(CmdUI* ui);

    // Panels and mode.
    bool OnPanel(unsigned id);
    bool OnUpdatePanel(CmdUI* ui);
    void OnMode();
    void OnUpdateMode(CmdUI* ui);
    bool OnColouringMode(unsigned id);
    // Sheet style.
    void OnSheetStyle();
    void OnUpdateSheetStyleGallery(CmdUI* ui);
    void OnSheetStyleFill(NotifyHeader* header, LResult* result);
    void OnSheetStyleChange(NotifyHeader* header, LResult* result);
    void OnSheetStyleCancel(NotifyHeader* header, LResult* result);
    void OnSheetStyleApply(NotifyHeader* header, LResult* result);
    // Focused column and row style galleries.
    void OnUpdateCellStyleGallery(CmdUI* ui);
    void OnCellStyleFill(unsigned id, NotifyHeader* header, LResult* result);
    void OnCellStyleChange(unsigned id, NotifyHeader* header, LResult* result);
    void OnCellStyleCancel(unsigned id, NotifyHeader* header, LResult* result);
    void OnCellStyleApply(unsigned id, NotifyHeader* header, LResult* result);
    void EndCellStylePreview(unsigned id, bool apply);
    // Colour galleries.
    bool OnUpdateColour(CmdUI* ui);
    bool OnColourQuery(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourChange(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourCancel(unsigned id, NotifyHeader* header, LResult* result);
    bool OnColourApply(unsigned id, NotifyHeader* header, LResult* result);
    // Fonts and restores.
    bool OnFont(unsigned id);
    bool OnUpdateFont(CmdUI* ui);
    void OnRestoreDisplay();
    void OnRestoreAll();
    void OnRestoreColumns();
    void OnRestoreRows();
    void OnRestoreCurrentPriceRow();

    std::shared_ptr<IOrdersSheetCommandHost> m_host;
    std::shared_ptr<StylePreviewGalleryHelper::SpecialStylesInfo> m_fillAnswer;
    std::optional<Colour> m_moreColours;
    std::optional<Before> m_before;

    DECLARE_MESSAGE_MAP()
};
