#pragma once
#include <memory>

class StyleBase;

// One text-style parameter copied from a source into a target style and
// then marked unchanged there: 11 is the font (GDI object 0), any other a
// value. Nothing without a source or a target.
void ResetTextStyleParameter(const std::shared_ptr<StyleBase>& target, const std::shared_ptr<StyleBase>& source,
                             int parameter);
// A copy of the style, or null for none.
std::shared_ptr<StyleBase> CopyStyleOrNull(const std::shared_ptr<StyleBase>& style);
// A parameter of the resolver's: 0 is the font, any other a value.
void CopyTextStyleParameter(StyleBase& target, const StyleBase& source, int parameter);
