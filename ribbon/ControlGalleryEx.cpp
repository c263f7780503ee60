#include "ribbon/ControlGalleryEx.h"

void ControlGalleryEx::OnExecute()
{
    m_bExecuting = true;
    ControlGallery::OnExecute();
    m_bExecuting = false;
}
