#include "ScrambleKey.h"

std::string scramble(std::string_view plain)
{
    std::string out(plain);
    for (char &c : out)
        c = static_cast<char>(c ^ ScrambleKey);
    return out;
}
