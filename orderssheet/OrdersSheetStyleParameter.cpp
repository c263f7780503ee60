/*
 * Copies whole styles and single text parameters between style objects. ResetTextStyleParameter
 * translates the row numbering of the font into the one CopyTextStyleParameter expects, lets it
 * copy, and then clears the target's changed mark.
 */
#include "orderssheet/OrdersSheetStyleParameter.h"

#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/StyleTextField.h"

void ResetTextStyleParameter(const std::shared_ptr<StyleBase>& target, const std::shared_ptr<StyleBase>& source,
                             int parameter)
{
    if (!target || !source)
        return;
    CopyTextStyleParameter(*target, *source,
                           parameter == StyleOrdersSheet::kRowFontParameter ? StyleTextField::FontParam : parameter);
    // The mark is cleared under the caller's number, not the translated one used for copying.
    target->SetChangedParameter(parameter, false);
}

std::shared_ptr<StyleBase> CopyStyleOrNull(const std::shared_ptr<StyleBase>& style)
{
    return style ? style->Copy() : nullptr;
}

std::tuple<std::shared_ptr<StyleBase>, std::shared_ptr<StyleBase>, std::shared_ptr<StyleBase>>
CopyOwnBackupShared(const std::shared_ptr<StyleBase>& own, const std::shared_ptr<StyleBase>& backup,
                    const std::shared_ptr<StyleBase>& shared)
{
    auto ownCopy = CopyStyleOrNull(own);
    // Compares pointers, not contents: a shown style that is the own one must follow the new copy,
    // or edits to the copy would not show.
    auto sharedCopy = shared == own ? ownCopy : shared;
    return {std::move(ownCopy), CopyStyleOrNull(backup), std::move(sharedCopy)};
}

void CopyTextStyleParameter(StyleBase& target, const StyleBase& source, int parameter)
{
    if (parameter == StyleTextField::FontParam) {
        // A source without a font leaves the target's font in place.
        if (const auto font = source.GetGdiObject(StyleTextField::FontParam))
            target.SetGdiObject(StyleTextField::FontParam, *font);
    } else {
        target.SetValue(parameter, source.GetValue(parameter));
    }
}
