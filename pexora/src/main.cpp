// The process entry of the display demo: hands its main sequence to the start-up and exit work.

#include "console/run_program.hpp"
#include "pexora/src/main_sequence.hpp"

int main(int argc, char** argv) { return pexora::run_program(&main_sequence, argc, argv); }
