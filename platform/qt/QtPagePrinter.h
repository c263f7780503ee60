#pragma once
#include "platform/ui/PagePrinter.h"

// PagePrinter's work done with Qt's print support: QPrintDialog and
// QPrinter for a printer, QPdfWriter for a file, QImage for a preview.
class QtPagePrinter {
public:
    static PagePrinter::Backend MakeBackend();
};
