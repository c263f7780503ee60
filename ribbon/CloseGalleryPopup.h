#pragma once

class Control;

// Closes the popup chain the control sits in and redraws what holds it; a
// gallery helper that handled a pick itself calls it.
void CloseGalleryPopup(Control* control);
