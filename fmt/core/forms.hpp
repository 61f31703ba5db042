#pragma once

// How a value type takes part in formatting: by specialising a form's trait template with a
// static `fmt(const T&, Formatter&)`. `Display<T>` (`{}`) and `Debug<T>` (`{:?}`) are the two
// forms every kind of value may offer; the presentation types of numbers and pointers are forms
// of their own (`{:x}` renders through `LowerHex<T>`), so a type offers exactly the forms that
// make sense for it. A type that offers no specialisation has no such form, and asking for it is
// a compile error (the concepts below say which form is missing).
//
//   template <> struct pexora::Display<Money> {
//       static pexora::Result fmt(const Money& m, pexora::Formatter& f);
//   };

#include <concepts>

#include "pexora/fmt/core/result.hpp"

namespace pexora {

class Formatter;

// The user-facing form of a value.
template <class T>
struct Display;

// The programmer-facing form of a value.
template <class T>
struct Debug;

// The presentation types, one form each: `x`, `X`, `o`, `b`, `B` (an integer in another base),
// `c` (an integer as the character it codes), `p` (a pointer's address).
template <class T>
struct LowerHex;
template <class T>
struct UpperHex;
template <class T>
struct Octal;
template <class T>
struct Binary;
template <class T>
struct UpperBinary;
template <class T>
struct Character;
template <class T>
struct Pointer;

// `e` and `E`: a floating-point value in scientific notation. Declared and mapped by the format
// strings, so that a float form only needs to specialise them to be reachable as `{:e}`.
template <class T>
struct Exponent;
template <class T>
struct UpperExponent;

// `d`: an integer in decimal, as its display form writes it; `s`: a text or `bool` as its
// display form writes it. Forms of their own, so that `{:d}` of a text or `{:s}` of an integer
// does not compile.
template <class T>
struct Decimal;
template <class T>
struct Text;

// `f` / `F`: fixed notation (six fraction digits unless a precision says otherwise); `g` / `G`:
// general notation, as the C library's %g; `a` / `A`: hexadecimal floating point. The upper-case
// forms write their letters, and NaN and the infinities, in upper case.
template <class T>
struct Fixed;
template <class T>
struct UpperFixed;
template <class T>
struct General;
template <class T>
struct UpperGeneral;
template <class T>
struct HexFloat;
template <class T>
struct UpperHexFloat;

// `n`: a range or tuple in its display form without its brackets, `1, 2` for `[1, 2]`.
template <class T>
struct Unbracketed;

// `%...`: a duration, time point or calendar time through conversions (`{:%Y-%m-%d}`), which
// the form reads from `Formatter::conversions()`. A form may say which conversions it has with
// `static constexpr char unknown_conversion(std::string_view conversions)`, yielding the first
// letter after a '%' that it lacks, or '\0'; those are refused as options are.
template <class T>
struct Chrono;

// Whether `T` offers the form `Form` (one of the trait templates above): `Offers<int, LowerHex>`.
template <class T, template <class> class Form>
concept Offers = requires(const T& value, Formatter& f) {
    { Form<T>::fmt(value, f) } -> std::same_as<Result>;
};

template <class T>
concept Displayable = Offers<T, Display>;

template <class T>
concept Debuggable = Offers<T, Debug>;

}  // namespace pexora
