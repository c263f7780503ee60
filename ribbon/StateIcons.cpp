#include "ribbon/StateIcons.h"

#include <array>

unsigned GetStateIconResourceId(int state)
{
    static constexpr std::array<unsigned, 14> kIds{895, 894, 893, 892, 891, 890, 903,
                                                   902, 919, 944, 928, 945, 1358, 1357};
    if (state < 0 || state >= static_cast<int>(kIds.size()))
        return 0;
    return kIds[static_cast<std::size_t>(state)];
}
