// expect: type_does_not_offer_the_form_of_this_placeholder.*double
#include "pexora/fmt/fmt.hpp"

struct Reading {
    double value;
};

// A form's nested plain literal is checked against its values as any plain literal is.
template <>
struct pexora::Display<Reading> {
    static Result fmt(const Reading& r, Formatter& f) { return f.write_fmt("value {:x}", r.value); }
};

pexora::Result failing(pexora::TextSink& sink) {
    using namespace pexora::literals;
    return write(sink, "{}"_fmt, Reading{1.0});
}
