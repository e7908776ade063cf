#include <cstdio>
int main()
{
    std::puts("The Tallyscope window is not built yet.");
    return 0;
}
