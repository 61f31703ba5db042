#pragma once

// The display demo's value types and their forms. A display form renders one nested message
// over the fields and ignores the options of its placeholder; a debug form is one call of
// debug_tuple or debug_struct with the type's name and its fields in order.

#include <cstdint>

#include "pexora/fmt/fmt.hpp"

namespace display_demo {

// A one-field wrapper of a signed 32-bit integer: display form only.
struct Structure {
    std::int32_t value;
};

// A pair of signed 64-bit integers, kept as given (the first may exceed the second).
struct MinMax {
    std::int64_t low;
    std::int64_t high;
};

struct Point2D {
    double x;
    double y;
};

struct Complex {
    double r;  // real part
    double i;  // imaginary part
};

}  // namespace display_demo

// S[i32] => 7
template <>
struct pexora::Display<display_demo::Structure> {
    static Result fmt(const display_demo::Structure& s, Formatter& f);
};

// (0, 14)
template <>
struct pexora::Display<display_demo::MinMax> {
    static Result fmt(const display_demo::MinMax& m, Formatter& f);
};

// MinMax(0, 14)
template <>
struct pexora::Debug<display_demo::MinMax> {
    static Result fmt(const display_demo::MinMax& m, Formatter& f);
};

// x: 3.3, y: 7.2
template <>
struct pexora::Display<display_demo::Point2D> {
    static Result fmt(const display_demo::Point2D& p, Formatter& f);
};

// Point2D { x: 3.3, y: 7.2 }
template <>
struct pexora::Debug<display_demo::Point2D> {
    static Result fmt(const display_demo::Point2D& p, Formatter& f);
};

// 3.3 | + 7.2i, or 3.3 | - 7.2i when the imaginary part is below zero.
template <>
struct pexora::Display<display_demo::Complex> {
    static Result fmt(const display_demo::Complex& c, Formatter& f);
};

// Complex { r: 3.3, i: -7.2 }
template <>
struct pexora::Debug<display_demo::Complex> {
    static Result fmt(const display_demo::Complex& c, Formatter& f);
};
