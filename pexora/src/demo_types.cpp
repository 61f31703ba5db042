#include "demo_types.hpp"

using namespace pexora::literals;

namespace pexora {

using display_demo::Complex;
using display_demo::MinMax;
using display_demo::Point2D;
using display_demo::Structure;

Result Display<Structure>::fmt(const Structure& s, Formatter& f) {
    return f.write_fmt("S[i32] => {}"_fmt, s.value);
}

Result Display<MinMax>::fmt(const MinMax& m, Formatter& f) {
    return f.write_fmt("({}, {})"_fmt, m.low, m.high);
}

Result Debug<MinMax>::fmt(const MinMax& m, Formatter& f) { return debug_tuple(f, "MinMax", m.low, m.high); }

Result Display<Point2D>::fmt(const Point2D& p, Formatter& f) {
    return f.write_fmt("x: {}, y: {}"_fmt, p.x, p.y);
}

Result Debug<Point2D>::fmt(const Point2D& p, Formatter& f) {
    return debug_struct(f, "Point2D", {field("x", p.x), field("y", p.y)});
}

// An ordered comparison: a NaN or negative zero imaginary part takes the plus case and keeps
// its own text; a negative one is written as its magnitude after the minus.
Result Display<Complex>::fmt(const Complex& c, Formatter& f) {
    if (c.i < 0) {
        const double magnitude = abs(c.i);
        return f.write_fmt("{} | - {}i"_fmt, c.r, magnitude);
    }
    return f.write_fmt("{} | + {}i"_fmt, c.r, c.i);
}

Result Debug<Complex>::fmt(const Complex& c, Formatter& f) {
    return debug_struct(f, "Complex", {field("r", c.r), field("i", c.i)});
}

}  // namespace pexora
