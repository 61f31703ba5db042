// The debug demo: an integer, texts picked by position, and nested one-field types, each in its
// debug form.

#include "main_sequence.hpp"

#include <cstdint>
#include <string_view>

#include "pexora/console/print.hpp"
#include "pexora/fmt/fmt.hpp"
#include "structure.hpp"

using namespace pexora::literals;
using namespace std::string_view_literals;

namespace {

constexpr std::int32_t months_in_a_year = 12;
constexpr std::string_view first_name = "Wendrax"sv;
constexpr std::string_view last_name = "Ebrazel"sv;
constexpr std::string_view role = "actor's"sv;

}  // namespace

void main_sequence() {
    pexora::print("{:?} months in a year.\n"_fmt, months_in_a_year);
    // Placeholders state positions; the message binds #1, #0, #2 in that order.
    pexora::print("{1:?} {0:?} is the {2:?} name.\n"_fmt, first_name, last_name, role);

    constexpr debug_demo::Structure structure{3};
    constexpr debug_demo::Deep deep{debug_demo::Structure{7}};
    pexora::print("Now {:?} will print!\n"_fmt, structure);
    pexora::print("Now {:?} will print!\n"_fmt, deep);
}
