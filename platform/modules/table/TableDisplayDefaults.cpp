#include "platform/modules/table/TableDisplayDefaults.h"

#include "platform/ui/DrawnFontFamily.h"

const TableDisplayDefaults& TableDisplayDefaults::Get()
{
    // The fields name the family this system draws their face with.
    static const TableDisplayDefaults defaults = [] {
        TableDisplayDefaults made;
        for (Field* field : {&made.odd, &made.even})
            field->font.faceName = DrawnFontFamily::Of(field->font.faceName);
        return made;
    }();
    return defaults;
}
