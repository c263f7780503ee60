#pragma once
#include "styles/StyleEditCmdTarget.h"

#include <span>

// A style-edit target whose controls each edit one parameter of the edited
// style, given as a table: colours, pens and fonts show the committed state
// (working copy), preview on the style-edit preview notification and
// commit on execute; toggles and related-style galleries show the live
// edited style. Every step ends with the target's redraw.
class StyleEditParameterCmdTarget : public StyleEditCmdTarget {
public:
    struct Row {
        // ListValue: a value chosen from a list by its index (item id =
        // index), shown from the edited style.
        enum class Kind { Colour, PenColour, PenStyle, PenWidth, FontName, FontSize, Toggle, RelatedStyle, ListValue };
        unsigned id = 0;
        Kind kind = Kind::Colour;
        // The parameter number, or the relation key of a related style.
        int parameter = 0;
        // Off: the control changes the style only when clicked.
        bool preview = true;
        // The type of the styles a related-style gallery chooses from.
        StyleType relatedType = nullptr;
    };

    StyleEditParameterCmdTarget(std::shared_ptr<StyleBase> style, const StyleEditCommandIds& ids, Layout layout,
                                Redraw redraw, std::span<const Row> rows);

    bool OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo) override;
    const Row* FindRow(unsigned id) const;

private:
    bool OnRow(const Row& row, int code, void* extra);
    void Update(const Row& row, CmdUI& ui) const;
    void Preview(const Row& row, const NotifyHeader* header);
    void Apply(const Row& row, const NotifyHeader* header);

    std::span<const Row> m_rows;
};
