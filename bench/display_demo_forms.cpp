// The display demo's forms, as that program writes them: a display form renders one nested
// message over the fields; a debug form is one debug_tuple or debug_struct call.

#include "bench/demo_lines.hpp"

namespace {

using namespace pexora::literals;
using bench::display_demo::Complex;
using bench::display_demo::MinMax;
using bench::display_demo::Point2D;
using bench::display_demo::Structure;

}  // namespace

namespace pexora {

Result Display<Structure>::fmt(const Structure& s, Formatter& f) {
    return f.write_fmt(format_args("S[i32] => {}"_fmt, s.value));
}

Result Display<MinMax>::fmt(const MinMax& m, Formatter& f) {
    return f.write_fmt(format_args("({}, {})"_fmt, m.low, m.high));
}

Result Debug<MinMax>::fmt(const MinMax& m, Formatter& f) { return debug_tuple(f, "MinMax", m.low, m.high); }

Result Display<Point2D>::fmt(const Point2D& p, Formatter& f) {
    return f.write_fmt(format_args("x: {}, y: {}"_fmt, p.x, p.y));
}

Result Debug<Point2D>::fmt(const Point2D& p, Formatter& f) {
    return debug_struct(f, "Point2D", {field("x", p.x), field("y", p.y)});
}

// The minus case writes the magnitude of a negative imaginary part; NaN and -0 take the plus case.
Result Display<Complex>::fmt(const Complex& c, Formatter& f) {
    if (c.i < 0) {
        const double magnitude = pexora::abs(c.i);
        return f.write_fmt(format_args("{} | - {}i"_fmt, c.r, magnitude));
    }
    return f.write_fmt(format_args("{} | + {}i"_fmt, c.r, c.i));
}

Result Debug<Complex>::fmt(const Complex& c, Formatter& f) {
    return debug_struct(f, "Complex", {field("r", c.r), field("i", c.i)});
}

}  // namespace pexora
