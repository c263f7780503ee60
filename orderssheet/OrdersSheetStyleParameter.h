#pragma once
#include <memory>
#include <tuple>

class StyleBase;

// One text-style parameter copied from a source into a target style and
// then marked unchanged there: 11 is the font (GDI object 0), any other a
// value. Nothing without a source or a target.
void ResetTextStyleParameter(const std::shared_ptr<StyleBase>& target, const std::shared_ptr<StyleBase>& source,
                             int parameter);
// A copy of the style, or null for none.
std::shared_ptr<StyleBase> CopyStyleOrNull(const std::shared_ptr<StyleBase>& style);
// A row's or column's styles for a copy of it: its own and backup styles
// copied, the shown style the new own one where it was the own one, else
// the same named style.
std::tuple<std::shared_ptr<StyleBase>, std::shared_ptr<StyleBase>, std::shared_ptr<StyleBase>>
CopyOwnBackupShared(const std::shared_ptr<StyleBase>& own, const std::shared_ptr<StyleBase>& backup,
                    const std::shared_ptr<StyleBase>& shared);
// A parameter of the resolver's: 0 is the font, any other a value.
void CopyTextStyleParameter(StyleBase& target, const StyleBase& source, int parameter);
