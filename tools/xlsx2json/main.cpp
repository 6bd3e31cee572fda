/*
 * Forwards the arguments to Run, whose result becomes the exit status.
 */
#include "tools/xlsx2json/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Skips argv[0], so args[0] is the first real argument.
    std::vector<std::string> args(argv + 1, argv + argc);
    return game::CommandLine::Run(args, std::cout, std::cerr);
}
