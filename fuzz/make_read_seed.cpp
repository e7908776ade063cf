// make_read_seed SEPARATOR RESULTFILE SEED: writes a seed for fuzz_read_interpret, a result file
// preceded by the decimal separator to read it with and a feeding byte that chunks it by eight.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4 || std::string(argv[1]).size() != 1) {
        std::cerr << "usage: make_read_seed SEPARATOR RESULTFILE SEED\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "make_read_seed: cannot read " << argv[2] << '\n';
        return 1;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << argv[1][0] << '\x07' << content;
    out.close();
    if (!out) {
        std::cerr << "make_read_seed: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
