#pragma once
#include "platform/kit/ControlComboBox.h"

// The program's combo box; behaves as the kit's.
class OControlComboBoxEx : public ControlComboBox {};

// The font-size combo: a plain edit over the sizes.
class XTPControlComboBoxFontSize : public OControlComboBoxEx {};
