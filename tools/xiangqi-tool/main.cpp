/*
 * Passes the arguments after the program name to Tool::Run and returns its result.
 */
#include "xiangqi-tool/Commands.h"

#include <iostream>

int main(int argc, char** argv) {
    return Tool::Run({argv + 1, argv + argc}, {std::cin, std::cout, std::cerr});
}
