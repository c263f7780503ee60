#pragma once
#include "commands/CmdTargetBase.h"
#include "platform/modules/chart/FormationType.h"
#include "styles/StylePreviewGalleryHelper.h"

#include <memory>

class ChartConsumer;
class CmdUI;
struct NotifyHeader;

// The commands of the "Formacje" tab: which drawing tool the next drag on
// a chart draws (pressed again, the tool goes off), how its points are
// placed, the labels switch, the symbols gallery, the default drawing
// style and removing every drawing of the active chart. The tool, mode,
// labels and styles are the chart library's state; the updates only show
// it. UI thread only.
class CmdTargetFormationMainTab : public CmdTargetBase {
public:
    static constexpr unsigned kPaste = 33520;
    static constexpr unsigned kEraser = 33521;
    static constexpr unsigned kLastToolInRow = 33545;   // 33521 .. 33545 are all tools
    static constexpr unsigned kRegressionChannel = 33614;
    static constexpr unsigned kSymbols = 33539;
    static constexpr unsigned kSnapMode = 33547;
    static constexpr unsigned kAutomaticMode = 33549;
    static constexpr unsigned kFreeMode = 33551;
    static constexpr unsigned kShowLabels = 33552;
    static constexpr unsigned kDefaultStyleGallery = 33553;
    static constexpr unsigned kSymbolsGallery = 33613;
    static constexpr unsigned kRemoveAll = 33660;
    static constexpr unsigned kRemoveAllQuestion = 71;

    // The drawing tool a tool command chooses; NoFormation for other ids.
    static FormationType ToolOf(unsigned id);

    explicit CmdTargetFormationMainTab(ChartConsumer* consumer = nullptr);

private:
    void OnTool(unsigned id);
    void OnUpdateTool(CmdUI* ui);
    void OnDrawingMode(unsigned id);
    void OnUpdateDrawingMode(CmdUI* ui);
    void OnShowLabels();
    void OnUpdateShowLabels(CmdUI* ui);
    void OnUpdateSymbols(CmdUI* ui);
    void OnSymbolPicked(NotifyHeader* header, LResult* result);
    void OnUpdateDefaultStyle(CmdUI* ui);
    void OnDefaultStyleExecute(NotifyHeader* header, LResult* result);
    void OnDefaultStyleFill(NotifyHeader* header, LResult* result);
    void OnRemoveAll();
    void OnUpdateRemoveAll(CmdUI* ui);
    void OnUpdateEnabledWithCommands(CmdUI* ui);

    bool CommandsEnabled() const;

    ChartConsumer* m_chartConsumer;
    // The answer to the style gallery's last fill request, kept while the
    // gallery reads it.
    std::shared_ptr<StylePreviewGalleryHelper::SpecialStylesInfo> m_stylesInfo;

    DECLARE_MESSAGE_MAP()
};
