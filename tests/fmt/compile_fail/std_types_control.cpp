// The positive control of the standard types' cases: each in the forms and options it offers.
#include <chrono>
#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <variant>

#include "pexora/fmt/chrono.hpp"
#include "pexora/fmt/std.hpp"

using namespace pexora::literals;

namespace paint {
enum class Color { red };
// Gives Color a text display form; under {:>5} the three letters of "red" get two spaces before
// them.
constexpr std::string_view format_as(Color) { return "red"; }
}  // namespace paint

// The second automatic placeholder takes argument 1, the variant, and {1:>4} then reads it again
// by position.
pexora::Result std_types_control(pexora::TextSink& sink) {
    const std::optional<int> optional{5};
    const std::variant<int, std::string> variant{1};
    const std::byte byte{10};
    return write(sink, pexora::format_args("{:>3?} {:#?} {1:>4} {2:02x} {3:>5}\n"_fmt, optional, variant, byte,
                                           paint::Color::red));
}

// elapsed is passed twice because each automatic placeholder takes the next argument, first for
// {:.2} and then for {:%Q%q}.
pexora::Result chrono_control(pexora::TextSink& sink) {
    const std::chrono::sys_time<std::chrono::milliseconds> now{};
    const std::chrono::duration<double> elapsed{1.5};
    const std::tm fields{};
    return write(sink, pexora::format_args("{:>30%F %T %z} {:.2} {:%Q%q} {:%T}\n"_fmt, now, elapsed, elapsed, fields));
}

// %Q is accepted because its argument is a duration.
pexora::Result chrono_plain_literal_control(pexora::TextSink& sink) {
    const std::chrono::sys_days day{};
    return write(sink, pexora::format_args("{:%Y %j} {:%Q}", day, std::chrono::seconds{3}));
}
