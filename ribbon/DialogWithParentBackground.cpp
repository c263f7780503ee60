/*
 * Tries the parent's background first and falls back to the dialog's own erasing.
 */
#include "ribbon/DialogWithParentBackground.h"

#include "platform/kit/ParentBackground.h"

bool DialogWithParentBackground::OnEraseBkgnd(Graphics& graphics)
{
    return PaintBackgroundFromParent(*this, graphics) || Dialog::OnEraseBkgnd(graphics);
}
