#pragma once
#include "platform/res/DialogTemplate.h"

#include <string>
#include <string_view>
#include <vector>

// Reads a dialog template written in the lines of ResourceLines:
//
//   caption <TAB> text
//   size <TAB> cx <TAB> cy                        (dialog units)
//   font <TAB> points <TAB> face                  (optional: 8, "MS Shell Dlg")
//   style <TAB> NAME NAME ...                     (optional)
//   control <TAB> class <TAB> id <TAB> x <TAB> y <TAB> cx <TAB> cy [<TAB> text [<TAB> NAME NAME ...]]
//
// The id of a control is decimal, or -1 for a control nobody asks for
// (static texts). Controls come in tab order.
class DialogResource {
public:
    // False, with the reasons in problems, when a line does not fit, a
    // keyword is unknown or repeated, or the size is missing or not
    // positive; a template with a fault is not used at all.
    static bool Parse(std::string_view text, std::wstring_view fileName, DialogTemplate& dialog,
                      std::vector<std::wstring>& problems);
};
