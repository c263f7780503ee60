/*
 * Counts the processors in the calling thread's affinity mask, or 1 if the query fails.
 */
#include "platform/util/Processors.h"

#include <sched.h>

#include <algorithm>

int Processors::Usable()
{
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof(processors), &processors) != 0)
        return 1;
    return std::max(CPU_COUNT(&processors), 1);
}
