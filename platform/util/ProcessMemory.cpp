#include "platform/util/ProcessMemory.h"

#include <malloc.h>

void ProcessMemory::ReturnFreePages()
{
    malloc_trim(0);
}
