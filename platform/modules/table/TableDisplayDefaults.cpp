#include "platform/modules/table/TableDisplayDefaults.h"

const TableDisplayDefaults& TableDisplayDefaults::Get()
{
    static const TableDisplayDefaults defaults;
    return defaults;
}
