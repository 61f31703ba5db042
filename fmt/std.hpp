#pragma once

// The forms of standard library types beyond texts, numbers and collections: std::optional,
// std::variant and std::monostate, std::byte, std::error_code, std::filesystem::path and
// std::thread::id. Kept out of fmt.hpp so that a program that formats none of
// them does not compile their headers.

#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/std/byte_form.hpp"
#include "pexora/fmt/forms/std/error_code_form.hpp"
#include "pexora/fmt/forms/std/optional_form.hpp"
#include "pexora/fmt/forms/std/path_form.hpp"
#include "pexora/fmt/forms/std/thread_id_form.hpp"
#include "pexora/fmt/forms/std/variant_form.hpp"
