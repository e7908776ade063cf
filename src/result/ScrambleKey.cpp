/*
 * XORs each byte of a copy, leaving the input untouched.
 */
#include "ScrambleKey.h"

std::string scramble(std::string_view plain, ScrambleKey key)
{
    std::string out(plain);
    for (char &c : out)
        c = static_cast<char>(c ^ key.byte());
    return out;
}
