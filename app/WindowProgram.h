#pragma once

namespace horizontab {

// Replaces this process with the window program, installed privately beside the command (see
// WindowProgram.cpp for where), handing it the same arguments. Returns only when that fails,
// with the exit status after saying why on stderr.
int execWindowProgram(char** argv);

}  // namespace horizontab
