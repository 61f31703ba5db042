// expect: malformed_placeholder.*fill_is_brace.*"{:{<8}"
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

struct Label {
    const char* text;
};

template <>
struct pexora::Debug<Label> {
    // These are the two options that pad applies to the text.
    static constexpr OptionSet honoured_options{Option::padding, Option::precision};
    static Result fmt(const Label& l, Formatter& f) { return f.pad(l.text); }
};

// The second brace stands where a fill would, before the < alignment, and is refused there.
pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1;
    const Label label{"label"};
    (void)a;
    (void)label;
    return write(sink, pexora::format_args("{:{<8}"_fmt, a));
}
