#include "LargeTextPages.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

void prepareLargeTextPages(char *start, std::size_t bytes)
{
#ifdef __linux__
    // A 64 MiB text on small pages is 16,384 faults as the file is read into it, which cost more
    // than the reading itself; on large pages made ready beforehand it is 32 pages and no fault.
    // A refusal (large pages switched off, a kernel older than 5.14) leaves the small pages.
    madvise(start, bytes, MADV_HUGEPAGE);
    madvise(start, bytes, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}
