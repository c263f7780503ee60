#include <cstdio>

int main(int, char**)
{
    std::puts("Valmoro 4");
    return 0;
}
