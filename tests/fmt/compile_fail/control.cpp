// The positive control: a well-formed use of every construct the failing cases get wrong.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"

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

// Every presentation form on a type that offers it, with the options each honours.
pexora::Result presentation_control(pexora::TextSink& sink) {
    const int number = -42;
    const unsigned char byte = 200;
    const char letter = 'a';
    const char32_t arrow = U'\u2192';
    const bool flag = true;
    const void* const address = &number;
    const int* const typed_address = &number;
    void (*const function)() = nullptr;
    (void)function;
    return write(sink, pexora::format_args("{0:x} {0:#X} {0:+#o} {0:#010b} {0:<9B} {1:c} {2:?} {2:c} {3:>3} "
                                           "{4:^7?} {5:p} {6:018p} {7:p} {1:x}\n"_fmt,
                                           number, byte, letter, arrow, flag, address, typed_address, nullptr));
}

// Collections of types with debug forms, in both layouts.
pexora::Result collection_control(pexora::TextSink& sink) {
    const std::vector<int> list{1, 2};
    const std::map<std::string_view, std::vector<int>> map{{"a", {1}}};
    return write(sink, pexora::format_args("{:?} {:#?} {0:>4x?}\n"_fmt, list, map));
}

// Both forms of every text type with the options they honour.
pexora::Result text_control(pexora::TextSink& sink) {
    const std::string_view view = "view";
    const std::string owned = "owned";
    const char* const c_text = "c text";
    char buffer[] = "buffer";
    char* const mutable_text = buffer;
    return write(sink, pexora::format_args("{0:>8.2?} {1:\u2192^9?} {2:.3?} {3:<7?} {4:*>6.1} {4:?}\n"_fmt, view,
                                           owned, c_text, mutable_text, "array"));
}

// A bound message kept whole, or through a reference that extends its life, renders later.
pexora::Result kept_message_control(pexora::TextSink& sink) {
    const int x = 1;
    const auto kept = pexora::format_args("{}\n"_fmt, x);
    const pexora::Arguments& extended = pexora::format_args("{}\n"_fmt, x);
    if (!write(sink, kept)) return pexora::FormatError{};
    return write(sink, extended);
}

// The types and flags of the standard grammar, on types that offer them.
pexora::Result std_grammar_control(pexora::TextSink& sink) {
    const int number = -42;
    const double value = 1.5;
    const bool flag = true;
    const char* const c_text = "c text";
    const float single = 2.5f;
    const long double extended = 0.1L;
    return write(sink, pexora::format_args("{0:d} {0: 08d} {1: } {1: 012.3e} {2:s} {3:>8.2s} {4:s} {1:#.2f} "
                                           "{1:+F} {1:<#10g} {1:G} {1:#.3a} {5:A} {5:#e} {5:f} {6} {6:+08?} {6:.3} {6:#.2e} {6:F} {6:g} {6:#.3A}\n"_fmt,
                                           number, value, flag, c_text, "array", single, extended));
}

// Widths and precisions from integer arguments of several types, counted as used.
pexora::Result dynamic_count_control(pexora::TextSink& sink) {
    const double value = 1.5;
    const short width = 8;
    const unsigned long long precision = 2;
    return write(sink, pexora::format_args("{:{}.{}} {0:>{1}} {0:.{2}} {3:{1}}\n"_fmt, value, width, precision, 7));
}

struct Reading {
    double value;
};

// A form's nested message written with a plain literal.
template <>
struct pexora::Display<Reading> {
    static Result fmt(const Reading& r, Formatter& f) { return f.write_fmt("value {:>8.2f}", r.value); }
};

// Plain literals and run-time strings, with named arguments and dynamic counts.
pexora::Result plain_literal_control(pexora::TextSink& sink) {
    using namespace pexora::literals;
    const int count = 3;
    const double value = 2.5;
    if (!write(sink, pexora::format_args("{} items {:>{}.{}} {name:?}\n", count, value, 8, 2, "name"_a = "x")))
        return pexora::FormatError{};
    if (!write(sink, "{} {}\n", count, Reading{value})) return pexora::FormatError{};
    const char* const from_outside = "{} {}\n";
    return write(sink, pexora::format_args(pexora::runtime(from_outside), count, value));
}

// A compiled string that names its arguments, in placeholders and in dynamic counts.
pexora::Result named_compiled_control(pexora::TextSink& sink) {
    using namespace pexora::literals;
    const double value = 2.5;
    return write(sink, pexora::format_args("{v:>{w}.{p}f} {} {3}\n"_fmt, "v"_a = value, "w"_a = 8, "p"_a = 2, 'c'));
}
