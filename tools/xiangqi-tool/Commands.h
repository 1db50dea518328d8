#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Tool {

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

/// Runs the command that the first argument names and returns the exit status. A failure is one line on
/// the error stream and status 1.
int Run(const std::vector<std::string>& arguments, const Console& console);

} // namespace Tool
