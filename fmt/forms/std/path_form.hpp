#pragma once

// std::filesystem::path: the native string through the forms of texts. The display form is the
// name as a text (a byte that starts no character shows as U+FFFD); the debug form quotes and
// escapes it, each such byte as `\x..`, so that any file name reads unambiguously.

#include <filesystem>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/forms/text/text_debug_form.hpp"
#include "pexora/fmt/forms/text/text_form.hpp"
#include "pexora/fmt/forms/text/text_options.hpp"

namespace pexora {

template <>
struct Display<std::filesystem::path> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const std::filesystem::path& path, Formatter& f) {
        return Display<std::string_view>::fmt(path.native(), f);
    }
};

template <>
struct Debug<std::filesystem::path> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const std::filesystem::path& path, Formatter& f) {
        return Debug<std::string_view>::fmt(path.native(), f);
    }
};

}  // namespace pexora
