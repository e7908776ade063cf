// The platform's large pages for a large result's text, as the decoder asks for them.
#pragma once

#include <cstddef>

// Asks that large pages back the memory from `start` on, `bytes` of it, and that it be made
// ready for writing at once. Where the system has no such hints, or refuses them, the memory
// stays as it was.
void prepareLargeTextPages(char *start, std::size_t bytes);
