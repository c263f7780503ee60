/*
 * Holds the one drawing function shared by the whole process; PrintClient also fails when that
 * function leaves the image null.
 */
#include "platform/ui/WindowPrinter.h"

#include "platform/ui/Image.h"

namespace {

WindowPrinter::PrintFunction& Printer()
{
    static WindowPrinter::PrintFunction print;
    return print;
}

} // namespace

void WindowPrinter::SetPrintFunction(PrintFunction print)
{
    Printer() = std::move(print);
}

bool WindowPrinter::PrintClient(const Wnd& window, Image& image)
{
    return Printer() && Printer()(window, image) && !image.IsNull();
}
