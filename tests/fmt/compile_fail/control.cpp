// The positive control: a well-formed use of every construct the failing cases get wrong.
#include <string_view>

#include "fmt/fmt.hpp"

using namespace pexora::literals;

struct NoForms {};

// A form that, like a text's, pads and truncates and does nothing else.
struct Label {
    std::string_view text;
};

template <>
struct pexora::Display<Label> {
    static constexpr OptionSet honoured_options{Option::padding, Option::precision};
    static Result fmt(const Label& l, Formatter& f) { return f.pad(l.text); }
};
template <>
struct pexora::Debug<Label> {
    static constexpr OptionSet honoured_options{Option::padding, Option::precision};
    static Result fmt(const Label& l, Formatter& f) { return f.pad(l.text); }
};

pexora::Result control(pexora::TextSink& sink) {
    const int a = 1;
    const long b = 2;
    const Label label{"label"};
    const std::string_view text = "text";
    return write(sink, pexora::format_args(
                           "{{{}}} {1:?} {0} {0:\u00e9^+8} {1:*<#010x?} {1:X?} {2:.3} {2:>65535.65535?} "
                           "{3:-^9.2} {0:<} {1:+0} {0:#?}\n"_fmt,
                           a, b, label, text));
}
