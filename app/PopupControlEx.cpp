#include "app/PopupControlEx.h"

#include "app/MessagePopupManager.h"

void PopupControlEx::PostNcDestroy()
{
    // Deletes this object when the manager still lists it.
    m_manager.RemovePopup(this);
}
