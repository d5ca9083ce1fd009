// Running another program of this one's installation in this process's
// place: the same process number, standard streams and signal dispositions
// for those ignored.
#pragma once

#include <string>
#include <vector>

namespace qx {

// The path of the program `name` in the folder of the running program.
std::string programBeside(const std::string& name);

// Replaces the running program with `path`, given `args` after its name.
// Returns only by throwing PlatformError: the program cannot be started.
[[noreturn]] void runInstead(const std::string& path, const std::vector<std::string>& args);

}  // namespace qx
