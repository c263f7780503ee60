#pragma once
#include "styles/StyleEditTabsCreator.h"

#include <functional>
#include <string>

// The style-edit tab of drawing-tool (formation) styles: lines and shapes
// (base line, extension), texts and label colours, the copy-from gallery
// in a group of its own (hidden without "--extended"), then the name box,
// Discard and Save.
class RibbonStyleFormation : public StyleEditTabsCreator {
public:
    static constexpr unsigned kTab = 33635;
    static constexpr unsigned kLinesGroup = 33638;
    static constexpr unsigned kBaseLabel = 33656;
    static constexpr unsigned kExtensionLabel = 33657;
    static constexpr int kMinLabelWidth = 72;

    using StyleEditTabsCreator::StyleEditTabsCreator;
    bool CreateTabs() override;

    // Both captions right-aligned by leading spaces to one width (at least
    // kMinLabelWidth), as `measure` gives widths: the padded captions and
    // the width.
    struct Labels {
        std::wstring first, second;
        int width = 0;
    };
    static Labels AlignLabels(const std::wstring& first, const std::wstring& second,
                              const std::function<int(const std::wstring&)>& measure);

private:
    void AlignLabelControls(RibbonGroup* group);
};
