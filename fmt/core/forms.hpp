#pragma once

// How a value type takes part in formatting: by specialising `Display<T>`, `Debug<T>` or both
// with a static `fmt(const T&, Formatter&)`. A type that offers no specialisation has no such
// form, and asking for it is a compile error (the concepts below say which form is missing).
//
//   template <> struct pexora::Display<Money> {
//       static pexora::Result fmt(const Money& m, pexora::Formatter& f);
//   };

#include <concepts>

#include "fmt/core/result.hpp"

namespace pexora {

class Formatter;

// The user-facing form of a value.
template <class T>
struct Display;

// The programmer-facing form of a value.
template <class T>
struct Debug;

template <class T>
concept Displayable = requires(const T& value, Formatter& f) {
    { Display<T>::fmt(value, f) } -> std::same_as<Result>;
};

template <class T>
concept Debuggable = requires(const T& value, Formatter& f) {
    { Debug<T>::fmt(value, f) } -> std::same_as<Result>;
};

}  // namespace pexora
