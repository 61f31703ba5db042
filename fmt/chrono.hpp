#pragma once

// The forms of std::chrono durations, system-clock time points and std::tm, with conversions
// (`{:%Y-%m-%d %H:%M:%S}`). Kept out of fmt.hpp so that a program that formats no time does not
// compile <chrono>.

#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/chrono/duration_form.hpp"
#include "pexora/fmt/forms/chrono/time_point_form.hpp"
