// The signals by which the program is ended from outside (the command line
// takes SIGINT as a stop instead): their handlers remove a half-written
// temporary file before the program ends, and a section that one of them
// must not cut short (recording a spooler just started) blocks them all.
#pragma once

#include <csignal>

namespace qx {

inline constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

}  // namespace qx
