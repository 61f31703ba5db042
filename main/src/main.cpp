// The process entry of the debug demo: hands its main sequence to the start-up and exit work.

#include "main_sequence.hpp"
#include "pexora/console/run_program.hpp"

int main(int argc, char** argv) { return pexora::run_program(&main_sequence, argc, argv); }
