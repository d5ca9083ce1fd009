// The signals by which the program is ended from outside (the command line
// takes SIGINT as a stop instead): their handlers remove a half-written
// temporary file before the program ends, and a section that one of them
// must not cut short (recording a spooler just started) blocks them all.
#pragma once

#include <csignal>

namespace qx {

inline constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Catches `sig` with `handler` (sigaction's `flags`), the ending signals held
// back while it runs, and keeps the handling it replaces in `previous`. A
// signal the program was started to ignore (nohup) stays ignored: false.
bool catchUnlessIgnored(int sig, void (*handler)(int), int flags, struct sigaction& previous);

// A write past the file-size limit (ulimit -f) fails with EFBIG, a disk full
// for this file, instead of ending the program by SIGXFSZ in the middle of a
// save with its temporary files left and the terminal in the program's
// modes. For the whole process, from its start; a spooler it starts gets
// the ordinary handling back.
void ignoreFileSizeSignal();

}  // namespace qx
