// make_study FOLDER COUNT: writes a varied study of COUNT result files into FOLDER, for running
// the companion over it by hand (under a profiler, say) as the benchmark runs it.
#include "VariedStudy.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_study FOLDER COUNT\n");
        return 2;
    }
    writeVariedStudy(QString::fromLocal8Bit(argv[1]), 0, std::stoi(argv[2]));
    return 0;
}
