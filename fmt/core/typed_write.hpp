#pragma once

// Typed rendering of compiled format strings. `write(sink, "{} and {:?}"_fmt, a, b)` renders
// straight through the forms of `a` and `b`: the pieces, each placeholder's options and each
// value's form are known while compiling, so there is no argument list to walk and no function
// pointer per placeholder, and a literal piece is a copy of a known length.
//
// It walks the very template that `format_args` binds (`template_pieces<S>`), with one formatter
// for the whole message as `write` has, so both give the same text through the same sink calls:
// each literal piece one `append`, each placeholder its form's `fmt` under the same options, the
// first failure ending the message at the same piece.

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/named_argument.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {

namespace detail {

// For each piece of `template_pieces<S>`, the number of the placeholder it is (meaningless for
// a literal piece).
template <FixedString S>
inline constexpr auto piece_placeholder = [] {
    std::array<std::size_t, format_shape<S>.pieces> number{};
    std::size_t placeholder = 0;
    for (std::size_t piece = 0; piece < number.size(); ++piece) {
        if (!template_pieces<S>[piece].is_literal()) number[piece] = placeholder++;
    }
    return number;
}();

// Renders placeholder `K` of `S`, whose values lie at `addresses` with types `Ts...`.
template <FixedString S, std::size_t K, class... Ts>
Result render_typed_placeholder(Formatter& f, const void* const* addresses) {
    constexpr PlaceholderSpec spec = placeholder_specs<S>[K];
    using T = TypeAt<spec.argument, Ts...>;
    if constexpr (spec.has_dynamic_count()) {
        const std::optional<FormattingOptions> options = counted_options<S, K, Ts...>(addresses);
        if (!options) return FormatError{};
        f.set_options(*options, spec.conversions);
    } else {
        f.set_options(spec.options, spec.conversions);
    }
    return FormTrait<spec.form>::template type<T>::fmt(value_at<T>(addresses[spec.argument]), f);
}

// Renders piece `P` of `S`: a literal piece is appended whole, a placeholder renders its value.
template <FixedString S, std::size_t P, class... Ts>
Result render_typed_piece(Formatter& f, const void* const* addresses) {
    constexpr Piece piece = template_pieces<S>[P];
    if constexpr (piece.is_literal()) {
        return f.buf().append(piece.text());
    } else {
        return render_typed_placeholder<S, piece_placeholder<S>[P], Ts...>(f, addresses);
    }
}

template <FixedString S, class... Ts, std::size_t... P>
Result render_typed_pieces(Formatter& f, const void* const* addresses, std::index_sequence<P...>) {
    // `&&` stops at the first failure, as `write` stops at the first failed piece.
    const bool whole = (static_cast<bool>(render_typed_piece<S, P, Ts...>(f, addresses)) && ...);
    return whole ? success : Result{FormatError{}};
}

// `write` of the compiled string `S` with `values`, which it accepts (`accepts_arguments`).
template <FixedString S, class... Ts>
Result write_typed(TextSink& sink, const Ts&... values) {
    // One more slot, so that a string without arguments has an array too.
    const void* const addresses[] = {static_cast<const void*>(std::addressof(values))..., nullptr};
    Formatter formatter{sink};
    return render_typed_pieces<S, Ts...>(formatter, addresses,
                                         std::make_index_sequence<format_shape<S>.pieces>{});
}

}  // namespace detail

// Renders the compiled string with `values` into `sink`: the text and the sink calls of
// `write(sink, format_args(format, values...))`, without binding an argument list. Every
// mistake in the string or the values is the compile error `format_args` gives.
template <FixedString S, class... Ts>
Result write(TextSink& sink, FormatString<S>, const Ts&... values) {
    if constexpr (detail::accepts_arguments<S, Ts...>()) {
        return detail::write_typed<S>(sink, values...);
    } else {
        return FormatError{};
    }
}

// The same with named arguments among `values`: the string with their positions for their names
// over the values they stand for, as `format_args` binds it.
template <FixedString S, class... Ts>
    requires(!detail::ArgumentOf<Ts>::name.empty() || ...)
Result write(TextSink& sink, FormatString<S>, const Ts&... values) {
    return write(sink, FormatString<detail::positional_string<S, Ts...>>{},
                 detail::ArgumentOf<Ts>::value(values)...);
}

template <FixedString S, class... Ts>
Result Formatter::write_fmt(FormatString<S> format, const Ts&... values) {
    return write(*buf_, format, values...);
}

}  // namespace pexora
