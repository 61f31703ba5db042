#pragma once

// The start and end of a program. A program's C-level main function is only
//
//     int main(int argc, char** argv) { return pexora::run_program(&main_sequence, argc, argv); }

namespace pexora {

// Prepares the process (closed standard descriptors reopened on /dev/null, SIGPIPE ignored so
// that a closed pipe becomes an output error, stack-overflow detection on the calling thread),
// runs `main_sequence` once, flushes standard output and switches it to unbuffered. Yields 0, or
// 101 when the main sequence ended in a fatal failure (an output error already reported on
// standard error). A failure of the preparation or of the final clean-up aborts the process.
int run_program(void (*main_sequence)(), int argc, char** argv);

}  // namespace pexora
