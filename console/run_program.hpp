#pragma once

// The start and end of a program. A program's C-level main function is only
//
//     int main(int argc, char** argv) { return pexora::run_program(&main_sequence, argc, argv); }
//
// What `run_program` promises: closed standard descriptors are reopened on /dev/null; a closed
// pipe on standard output becomes an output error (SIGPIPE is ignored) instead of killing the
// process; a fatal failure (an output error of `print`, reported on standard error) abandons the
// main sequence and the status is 101, also when the main sequence caught it itself; text still
// waiting in standard output's buffer is written when the main sequence ends (or calls
// std::exit); a stack overflow of the calling thread is reported instead of a bare SIGSEGV.

namespace pexora {

// Prepares the process (closed standard descriptors reopened on /dev/null, SIGPIPE ignored so
// that a closed pipe becomes an output error, stack-overflow detection on the calling thread),
// runs `main_sequence` once, flushes standard output and switches it to unbuffered. Yields 0, or
// 101 when a fatal failure was reported (an output error already reported on standard error). A
// failure of the preparation or of the final clean-up aborts the process.
int run_program(void (*main_sequence)(), int argc, char** argv);

// The same for a main sequence that yields the exit status itself: its result, or 101 after a
// fatal failure.
int run_program(int (*main_sequence)(), int argc, char** argv);
int run_program(int (*main_sequence)(int argc, char** argv), int argc, char** argv);

// The preparation alone, for a program that keeps its own `main` (call it first thing): closed
// standard descriptors reopened, SIGPIPE ignored, stack-overflow detection on the calling thread.
// Without it a plain `main` keeps the system's defaults, and a closed pipe on standard output
// ends it by SIGPIPE, as it would any program. Either way a fatal failure outside `run_program`
// is reported and ends the process with status 101.
void prepare_process();

}  // namespace pexora
