#pragma once

// std::thread::id as the number that identifies the thread (the value its stream output
// writes on this platform: the native handle's bits), 0 for the id of no thread. Both forms
// write it in decimal, padded as a number is; the other integer options make no sense for an
// identifier.

#include <bit>
#include <cstdint>
#include <thread>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"

namespace pexora {

namespace detail {

// The identifier holds the native handle and nothing else; the default one holds 0.
static_assert(sizeof(std::thread::id) == sizeof(std::uint64_t) &&
                  std::is_trivially_copyable_v<std::thread::id>,
              "std::thread::id is read as the 64-bit number it holds");

[[nodiscard]] inline std::uint64_t thread_number(const std::thread::id& id) noexcept {
    return std::bit_cast<std::uint64_t>(id);
}

}  // namespace detail

template <>
struct Display<std::thread::id> {
    static constexpr OptionSet honoured_options{Option::padding};
    static Result fmt(const std::thread::id& id, Formatter& f) {
        return Display<std::uint64_t>::fmt(detail::thread_number(id), f);
    }
};

template <>
struct Debug<std::thread::id> : Display<std::thread::id> {};

}  // namespace pexora
