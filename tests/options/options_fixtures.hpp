/*
 * Gives the option tests small value types, with debug forms built by `debug_tuple` or
 * `debug_struct`. The types nest, so formatting an outer one passes the same `Formatter` on to the
 * form of its inner value, as from `Deeper` through `Deep` to `Structure`. `MinMax` also has a
 * display form, which lets one value be tested both ways.
 */
#pragma once

// Program-like types for the option tests: tuple-like and record-like debug forms, nested.

#include <cstdint>
#include <string_view>

#include "pexora/fmt/fmt.hpp"

namespace pexora::option_tests {

// The one type here with both a display and a debug form: the values -1 and 14 display as "(-1,
// 14)".
struct MinMax {
    std::int64_t low, high;
};
struct Structure {
    std::int32_t value;
};
struct Deep {
    Structure inner;
};
struct Deeper {
    Deep inner;
};
struct Point {
    std::int32_t x, y;
};
struct Line {
    Point from, to;
};
// Puts a tuple-like value inside a record-like one; `Line` nests records in a record.
struct Holder {
    MinMax range;
};
struct Single {
    std::int32_t value;  // a tuple with an empty name and one field
};
struct Duo {
    std::int32_t first, second;  // a tuple with an empty name and two fields
};
struct Wrap {
    Single inner;
};
// Holds a view and not a copy, so the text must outlive the `Tagged` value.
struct Tagged {
    std::string_view name;
};

}  // namespace pexora::option_tests

namespace pexora {

// The display form of a program type ignores its options: it renders one nested message.
template <>
struct Display<option_tests::MinMax> {
    static Result fmt(const option_tests::MinMax& m, Formatter& f) {
        using namespace pexora::literals;
        // Starts a new message with plain placeholders, so a width given for the whole value does
        // not reach `low` or `high`.
        return f.write_fmt(format_args("({}, {})"_fmt, m.low, m.high));
    }
};
template <>
struct Debug<option_tests::MinMax> {
    static Result fmt(const option_tests::MinMax& m, Formatter& f) {
        return debug_tuple(f, "MinMax", m.low, m.high);
    }
};
template <>
struct Debug<option_tests::Structure> {
    static Result fmt(const option_tests::Structure& s, Formatter& f) {
        return debug_tuple(f, "Structure", s.value);
    }
};
// A specialisation must be declared before any use that would instantiate it. Keep the form of an
// inner type above the form of the type that holds it, here `Structure` before `Deep` before
// `Deeper`.
template <>
struct Debug<option_tests::Deep> {
    static Result fmt(const option_tests::Deep& d, Formatter& f) { return debug_tuple(f, "Deep", d.inner); }
};
template <>
struct Debug<option_tests::Deeper> {
    static Result fmt(const option_tests::Deeper& d, Formatter& f) {
        return debug_tuple(f, "Deeper", d.inner);
    }
};
template <>
struct Debug<option_tests::Point> {
    static Result fmt(const option_tests::Point& p, Formatter& f) {
        // Each label is written by hand next to its member, so renaming a member does not change
        // the printed name.
        return debug_struct(f, "Point", {field("x", p.x), field("y", p.y)});
    }
};
template <>
struct Debug<option_tests::Line> {
    static Result fmt(const option_tests::Line& l, Formatter& f) {
        return debug_struct(f, "Line", {field("from", l.from), field("to", l.to)});
    }
};
template <>
struct Debug<option_tests::Holder> {
    static Result fmt(const option_tests::Holder& h, Formatter& f) {
        return debug_struct(f, "Holder", {field("range", h.range)});
    }
};
template <>
struct Debug<option_tests::Single> {
    // The empty name is deliberate: it exercises a tuple form without a type name, with one field
    // here and two in `Duo`.
    static Result fmt(const option_tests::Single& s, Formatter& f) { return debug_tuple(f, "", s.value); }
};
template <>
struct Debug<option_tests::Duo> {
    static Result fmt(const option_tests::Duo& d, Formatter& f) {
        return debug_tuple(f, "", d.first, d.second);
    }
};
template <>
struct Debug<option_tests::Wrap> {
    // Places the unnamed one-field tuple inside a named one.
    static Result fmt(const option_tests::Wrap& w, Formatter& f) { return debug_tuple(f, "Wrap", w.inner); }
};
template <>
struct Debug<option_tests::Tagged> {
    static Result fmt(const option_tests::Tagged& t, Formatter& f) {
        return debug_struct(f, "Tagged", {field("name", t.name)});
    }
};

}  // namespace pexora
