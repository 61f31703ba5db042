#pragma once

// Format strings checked and compiled while compiling. `"{} and {1:?}"_fmt` becomes exactly the
// constant template that could be written by hand with `Piece`s: literal pieces whole (doubled
// braces already undone), placeholders that all take the next position, and an argument list
// put in placeholder order. Nothing is parsed at run time.
//
// Syntax: `{}` the next argument in its display form, `{N}` argument N (from 0), `{name}` a named
// argument (named_argument.hpp rewrites names into positions first), `{{` and `}}` literal
// braces, and after a ':' the options and the type (`{:>8}`, `{1:#x?}`; see format_spec.hpp).
// Options that the argument's form does not honour are refused (see honoured_options.hpp).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "pexora/fmt/core/argument.hpp"
#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/dynamic_count.hpp"
#include "pexora/fmt/core/format_spec.hpp"
#include "pexora/fmt/core/format_string_error.hpp"
#include "pexora/fmt/core/format_walk.hpp"
#include "pexora/fmt/core/formatting_options.hpp"
#include "pexora/fmt/core/honoured_options.hpp"

namespace pexora {

namespace format_string_error {

// Named in the error when a `_fmt` string asks a type for a conversion it lacks: the compiler
// shows the letter as this template's argument.
template <char Letter>
struct the_argument_type_has_no_conversion_with_this_letter {
    static_assert(Letter == '\0',
                  "format string: a conversion ('%' and the letter this template's argument shows) "
                  "is not one the argument's type has");
};

}  // namespace format_string_error

// A string literal usable as a template argument.
template <std::size_t N>
struct FixedString {
    char chars[N]{};
    constexpr FixedString(const char (&text)[N]) noexcept { std::copy_n(text, N, chars); }
    [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars, N - 1}; }
};

// The type of a compiled format string; it carries the text in its type and nothing at run time.
template <FixedString S>
struct FormatString {};

namespace literals {

template <FixedString S>
constexpr FormatString<S> operator""_fmt() noexcept {
    return {};
}

}  // namespace literals

namespace detail {

// The sizes a compiled format string needs, and its first error.
struct FormatShape {
    FormatStringError error = FormatStringError::none;
    std::size_t error_offset = 0;
    std::size_t literal_bytes = 0;
    std::size_t pieces = 0;
    std::size_t placeholders = 0;
    std::size_t dynamic_placeholders = 0;
    std::uint32_t largest_position = 0;
};

constexpr FormatShape measure_format(std::string_view s) {
    struct Counter {
        FormatShape shape;
        constexpr void literal(std::string_view text) { shape.literal_bytes += text.size(); }
        constexpr void end_literal() { ++shape.pieces; }
        constexpr void placeholder(const PlaceholderSpec& p) {
            ++shape.pieces;
            ++shape.placeholders;
            if (p.has_dynamic_count()) ++shape.dynamic_placeholders;
            for (const std::uint32_t position : {p.argument, p.width_argument, p.precision_argument}) {
                if (position != no_argument)
                    shape.largest_position = std::max(shape.largest_position, position);
            }
        }
    } counter;
    const FormatFault fault = walk_format(s, counter);
    counter.shape.error = fault.error;
    counter.shape.error_offset = fault.offset;
    return counter.shape;
}

template <FixedString S>
inline constexpr FormatShape format_shape = measure_format(S.view());

// The parts of a compiled string: its literal text with the braces undone, its placeholders'
// specs, and for each piece where its literal text ends in `text` (`no_argument` for a
// placeholder). One walk fills them; the template is then made from them without another.
template <std::size_t Bytes, std::size_t Specs, std::size_t Pieces>
struct CompiledParts {
    std::array<char, Bytes> text{};
    std::array<PlaceholderSpec, Specs> specs{};
    std::array<std::uint32_t, Pieces> literal_end{};
};

// The walk's visitor, over the spans of one `CompiledParts`. It is one type for every string,
// and the functions below are templates of sizes only, so that a string of its own costs
// constant evaluations rather than instantiations.
struct PartsBuilder {
    std::span<char> text;
    std::span<PlaceholderSpec> specs;
    std::span<std::uint32_t> literal_end;
    std::size_t text_length = 0;
    std::size_t spec_count = 0;
    std::size_t piece_count = 0;

    constexpr void literal(std::string_view slice) {
        for (std::size_t k = 0; k < slice.size(); ++k)
            text[text_length + k] = slice[k];
        text_length += slice.size();
    }
    constexpr void end_literal() { literal_end[piece_count++] = std::uint32_t(text_length); }
    constexpr void placeholder(const PlaceholderSpec& p) {
        specs[spec_count++] = p;
        literal_end[piece_count++] = no_argument;
    }
};

template <std::size_t Bytes, std::size_t Specs, std::size_t Pieces>
constexpr CompiledParts<Bytes, Specs, Pieces> collect_parts(std::string_view s) {
    CompiledParts<Bytes, Specs, Pieces> parts;
    PartsBuilder builder{parts.text, parts.specs, parts.literal_end};
    (void)walk_format(s, builder);
    return parts;
}

// The pieces of `parts`, whose literal text lies at `storage`.
template <std::size_t Bytes, std::size_t Specs, std::size_t Pieces>
constexpr std::array<Piece, Pieces> make_pieces(const CompiledParts<Bytes, Specs, Pieces>& parts,
                                                const char* storage) {
    std::array<Piece, Pieces> pieces{};
    std::size_t begin = 0;
    std::size_t spec = 0;
    for (std::size_t k = 0; k < Pieces; ++k) {
        const std::uint32_t end = parts.literal_end[k];
        if (end == no_argument) {
            const PlaceholderSpec& placeholder = parts.specs[spec++];
            pieces[k] = Piece::placeholder(placeholder.options, placeholder.conversions);
        } else {
            pieces[k] = Piece::literal({storage + begin, end - begin});
            begin = end;
        }
    }
    return pieces;
}

template <FixedString S>
inline constexpr auto compiled_parts =
    collect_parts<format_shape<S>.literal_bytes + 1, format_shape<S>.placeholders, format_shape<S>.pieces>(
        S.view());

// All literal text of the format string, braces undone, one piece after another. A copy, so
// that only the text and not the rest of the parts is kept in the program.
template <FixedString S>
inline constexpr auto literal_storage = compiled_parts<S>.text;

template <FixedString S>
inline constexpr auto& placeholder_specs = compiled_parts<S>.specs;

// The template itself: literal pieces are slices of `literal_storage<S>`, and every
// placeholder takes the next position because the argument list is bound in placeholder order.
template <FixedString S>
inline constexpr auto template_pieces = make_pieces(compiled_parts<S>, literal_storage<S>.data());

// Where each placeholder's piece lies in `template_pieces<S>`.
template <FixedString S>
inline constexpr auto placeholder_piece_index = [] {
    std::array<std::size_t, format_shape<S>.placeholders> index{};
    std::size_t placeholder = 0;
    for (std::size_t piece = 0; piece < template_pieces<S>.size(); ++piece) {
        if (!template_pieces<S>[piece].is_literal()) index[placeholder++] = piece;
    }
    return index;
}();

// The trait template of each form: `FormTrait<Form::lower_hex>::type<T>` is `LowerHex<T>`.
template <Form F>
struct FormTrait;
template <>
struct FormTrait<Form::display> {
    template <class T>
    using type = Display<T>;
};
template <>
struct FormTrait<Form::debug> {
    template <class T>
    using type = Debug<T>;
};
template <>
struct FormTrait<Form::lower_hex> {
    template <class T>
    using type = LowerHex<T>;
};
template <>
struct FormTrait<Form::upper_hex> {
    template <class T>
    using type = UpperHex<T>;
};
template <>
struct FormTrait<Form::octal> {
    template <class T>
    using type = Octal<T>;
};
template <>
struct FormTrait<Form::binary> {
    template <class T>
    using type = Binary<T>;
};
template <>
struct FormTrait<Form::upper_binary> {
    template <class T>
    using type = UpperBinary<T>;
};
template <>
struct FormTrait<Form::character> {
    template <class T>
    using type = Character<T>;
};
template <>
struct FormTrait<Form::pointer> {
    template <class T>
    using type = Pointer<T>;
};
template <>
struct FormTrait<Form::exponent> {
    template <class T>
    using type = Exponent<T>;
};
template <>
struct FormTrait<Form::upper_exponent> {
    template <class T>
    using type = UpperExponent<T>;
};
template <>
struct FormTrait<Form::unbracketed> {
    template <class T>
    using type = Unbracketed<T>;
};

template <>
struct FormTrait<Form::chrono> {
    template <class T>
    using type = Chrono<T>;
};

template <>
struct FormTrait<Form::decimal> {
    template <class T>
    using type = Decimal<T>;
};
template <>
struct FormTrait<Form::text> {
    template <class T>
    using type = Text<T>;
};
template <>
struct FormTrait<Form::fixed> {
    template <class T>
    using type = Fixed<T>;
};
template <>
struct FormTrait<Form::upper_fixed> {
    template <class T>
    using type = UpperFixed<T>;
};
template <>
struct FormTrait<Form::general> {
    template <class T>
    using type = General<T>;
};
template <>
struct FormTrait<Form::upper_general> {
    template <class T>
    using type = UpperGeneral<T>;
};
template <>
struct FormTrait<Form::hex_float> {
    template <class T>
    using type = HexFloat<T>;
};
template <>
struct FormTrait<Form::upper_hex_float> {
    template <class T>
    using type = UpperHexFloat<T>;
};
template <Form F, class T>
inline constexpr bool offers_form = Offers<T, FormTrait<F>::template type>;

// What the form `F` of `T` honours. A form the type does not offer counts as honouring every
// option, because that mistake has a message of its own.
template <Form F, class T>
constexpr OptionSet form_honours() noexcept {
    if constexpr (offers_form<F, T>) {
        return honoured_options_of<typename FormTrait<F>::template type<T>>();
    } else {
        return every_option;
    }
}

// For one argument type, per form (indexed by `Form`): whether it is offered, what it honours.
template <class T>
struct FormsOf {
    template <std::size_t... F>
    static constexpr std::array<bool, form_count> offered(std::index_sequence<F...>) noexcept {
        return {offers_form<Form(F), T>...};
    }
    template <std::size_t... F>
    static constexpr std::array<OptionSet, form_count> honoured(std::index_sequence<F...>) noexcept {
        return {form_honours<Form(F), T>()...};
    }
    static constexpr auto offered_forms = offered(std::make_index_sequence<form_count>{});
    static constexpr auto honoured_options = honoured(std::make_index_sequence<form_count>{});
};

// A set of forms, one bit per `Form`.
using FormSet = std::uint32_t;
static_assert(form_count <= 32);

[[nodiscard]] constexpr bool contains_form(FormSet set, Form form) noexcept {
    return (set >> unsigned(form) & 1u) != 0;
}

// The first conversion letter that the chrono form of `T` lacks in `conversions`, or '\0'.
template <class T>
constexpr char unknown_conversion_for(std::string_view conversions) noexcept {
    if constexpr (offers_form<Form::chrono, T>) {
        return unknown_conversion_of<Chrono<T>>(conversions);
    } else {
        return '\0';
    }
}

// The first conversion letter that some placeholder asks of a type that lacks it, or '\0'.
template <FixedString S, class... Ts>
constexpr char conversion_unknown() {
    using Check = char (*)(std::string_view) noexcept;
    constexpr std::array<Check, sizeof...(Ts) + 1> checks{&unknown_conversion_for<Ts>..., nullptr};
    for (const auto& spec : placeholder_specs<S>) {
        if (spec.form != Form::chrono || spec.argument >= sizeof...(Ts)) continue;
        if (const char letter = checks[spec.argument](spec.conversions)) return letter;
    }
    return '\0';
}

// What a compiled string may ask of an argument's type: the forms it offers, what each honours,
// and whether it can give a width or precision. One constant per type.
struct TypeShape {
    const std::array<bool, form_count>* offered;
    const std::array<OptionSet, form_count>* honoured;
    bool count;
};

template <class T>
inline constexpr TypeShape type_shape_of{&FormsOf<T>::offered_forms, &FormsOf<T>::honoured_options,
                                         CountType<T>};

// Everything a compiled string's check finds wrong with its arguments, kind by kind, so that
// each kind has its own message.
struct CompiledCheck {
    bool positions_exist = true;      // every position refers to an argument
    bool arguments_used = true;       // every argument is used by a placeholder, width or precision
    bool counts_are_integers = true;  // every width and precision taken from an argument is an integer
    FormSet missing = 0;              // the forms asked of an argument whose type does not offer them
    OptionSet out_of_place;           // the options asked of a form that does not honour them
};

// The check of a compiled string's placeholders against the shapes of its argument types.
constexpr CompiledCheck check_compiled(std::span<const PlaceholderSpec> specs,
                                       std::span<const TypeShape> args) {
    CompiledCheck check;
    for (const PlaceholderSpec& spec : specs) {
        for (const std::uint32_t position : {spec.argument, spec.width_argument, spec.precision_argument}) {
            if (position != no_argument && position >= args.size()) check.positions_exist = false;
        }
        for (const std::uint32_t position : {spec.width_argument, spec.precision_argument}) {
            if (position < args.size() && !args[position].count) check.counts_are_integers = false;
        }
        if (spec.argument >= args.size()) continue;
        const TypeShape& shape = args[spec.argument];
        const auto form = std::size_t(spec.form);
        if (!(*shape.offered)[form]) check.missing |= FormSet{1} << unsigned(spec.form);
        check.out_of_place =
            check.out_of_place | options_asked(spec.options).outside((*shape.honoured)[form]);
    }
    for (std::uint32_t k = 0; k < args.size(); ++k) {
        const bool used = std::any_of(specs.begin(), specs.end(), [k](const PlaceholderSpec& spec) {
            return spec.argument == k || spec.width_argument == k || spec.precision_argument == k;
        });
        if (!used) check.arguments_used = false;
    }
    return check;
}

template <std::size_t K, class... Ts>
using TypeAt = std::tuple_element_t<K, std::tuple<Ts...>>;

// The value of type `T` at `address`, one of the addresses of a compiled string's arguments.
template <class T>
[[nodiscard]] constexpr const T& value_at(const void* address) noexcept {
    return *static_cast<const T*>(address);
}

// The options of placeholder `K` of `S` whose width or precision (or both) come from the
// arguments at `addresses` (of types `Ts...`), or nothing when a count is out of range: the
// placeholder then fails to render.
template <FixedString S, std::size_t K, class... Ts>
constexpr std::optional<FormattingOptions> counted_options(const void* const* addresses) noexcept {
    constexpr PlaceholderSpec spec = placeholder_specs<S>[K];
    FormattingOptions options = spec.options;
    bool in_range = true;
    if constexpr (spec.width_argument != no_argument) {
        using T = TypeAt<spec.width_argument, Ts...>;
        const auto width = count_value(value_at<T>(addresses[spec.width_argument]));
        in_range = in_range && width.has_value();
        options = options.with_width(width.value_or(0));
    }
    if constexpr (spec.precision_argument != no_argument) {
        using T = TypeAt<spec.precision_argument, Ts...>;
        const auto precision = count_value(value_at<T>(addresses[spec.precision_argument]));
        in_range = in_range && precision.has_value();
        options = options.with_precision(precision.value_or(0));
    }
    if (!in_range) return std::nullopt;
    return options;
}

// The template of a message whose widths or precisions come from its arguments: the compiled
// template with those counts put in, or a failed piece for a count out of range.
template <FixedString S, class... Ts, std::size_t... I>
constexpr auto patch_dynamic_counts(const void* const* addresses, std::index_sequence<I...>) noexcept {
    constexpr auto& specs = placeholder_specs<S>;
    auto pieces = template_pieces<S>;
    const auto patch = [&]<std::size_t K>(std::integral_constant<std::size_t, K>) {
        if constexpr (specs[K].has_dynamic_count()) {
            const std::optional<FormattingOptions> options = counted_options<S, K, Ts...>(addresses);
            pieces[placeholder_piece_index<S>[K]] =
                options ? Piece::placeholder(*options, specs[K].conversions) : Piece::failed();
        }
    };
    (patch(std::integral_constant<std::size_t, I>{}), ...);
    return pieces;
}

// What a bound message owns: its argument list and, when its counts come from arguments, its
// own copy of the template.
template <std::size_t N, std::size_t OwnPieces>
struct MessageStorage {
    std::array<Argument, N> list;
    std::array<Piece, OwnPieces> pieces;
};
template <std::size_t N>
struct MessageStorage<N, 0> {
    std::array<Argument, N> list;
};

template <FixedString S>
inline constexpr std::size_t own_pieces =
    format_shape<S>.dynamic_placeholders > 0 ? format_shape<S>.pieces : 0;

}  // namespace detail

// A message compiled from a format string, holding its bound argument list. It is the message
// itself (an `Arguments` over its own list), so it passes wherever a message is taken, as in
// `print(format_args("{}\n"_fmt, x))` or `write(sink, format_args(...))`. It borrows the values
// it was made from. It cannot be copied, and no `Arguments` can be copied out of it, so a message
// kept past the full expression that made it does not compile: it is kept whole or not at all.
// Its type depends on the sizes only (`N` arguments, `OwnPieces` pieces of its own when its
// counts come from arguments, else none), so the strings of a program share a few such types.
template <std::size_t N, std::size_t OwnPieces>
class BoundMessage final : private detail::MessageStorage<N, OwnPieces>, public Arguments {
    using Storage = detail::MessageStorage<N, OwnPieces>;

public:
    // The storage is a base ahead of `Arguments`, so it exists before the view over it is made.
    // `shared` is the compiled template, for a message without pieces of its own.
    constexpr BoundMessage(const Storage& storage, std::span<const Piece> shared) noexcept
        : Storage{storage}, Arguments{pieces_of(*this, shared), this->list, {}, false} {}
    BoundMessage(const BoundMessage&) = delete;
    BoundMessage& operator=(const BoundMessage&) = delete;

    [[nodiscard]] constexpr const Arguments& message() const& noexcept { return *this; }
    const Arguments& message() const&& = delete;

private:
    static constexpr std::span<const Piece> pieces_of(const Storage& storage,
                                                      std::span<const Piece> shared) noexcept {
        if constexpr (OwnPieces > 0) {
            return storage.pieces;
        } else {
            return shared;
        }
    }
};

// What `format_args` yields for a faulty `_fmt` string, beside its compile error: a message of
// nothing, so that the code around the call adds no error of its own.
class FaultyMessage final : public Arguments {
public:
    constexpr FaultyMessage() noexcept : Arguments{{}, {}, {}, true} {}
};

namespace detail {

template <FixedString S, std::size_t... I, class... Ts>
constexpr BoundMessage<sizeof...(I), own_pieces<S>> bind_message(std::index_sequence<I...> placeholders,
                                                                 const Ts&... values) noexcept {
    constexpr auto& specs = placeholder_specs<S>;
    // One more slot, so that a string without arguments has an array too.
    [[maybe_unused]] const void* const addresses[] = {static_cast<const void*>(std::addressof(values))...,
                                                      nullptr};
    const std::array<Argument, sizeof...(I)> list{
        ArgumentBinder::bind<FormTrait<specs[I].form>::template type, TypeAt<specs[I].argument, Ts...>>(
            addresses[specs[I].argument])...};
    if constexpr (own_pieces<S> > 0) {
        return {{list, patch_dynamic_counts<S, Ts...>(addresses, placeholders)}, {}};
    } else {
        return {{list}, template_pieces<S>};
    }
}

// The first fault of a `_fmt` string with arguments `Ts...`, for the first line of its compile
// error: what is wrong, the offset of the placeholder at fault and the argument concerned. The
// faults are looked for in the order of the assertions in `format_args` (the syntax, positions,
// unused arguments, counts, forms, options, conversions), so that both name the same one.
struct CompiledFault {
    enum class Kind : std::uint8_t {
        none,
        malformed,
        position_with_no_argument,
        argument_not_used,
        count_not_integer,
        form_not_offered,
        option_ignored,
        unknown_conversion,
    };
    Kind kind = Kind::none;
    FormatStringError syntax = FormatStringError::none;
    Option option = Option::padding;
    char letter = '\0';
    std::size_t offset = 0;
    std::uint32_t argument = 0;
};

// The positions a placeholder reads: its argument's, its width's and its precision's.
constexpr std::array<std::uint32_t, 3> positions_of(const PlaceholderSpec& p) noexcept {
    return {p.argument, p.width_argument, p.precision_argument};
}

template <FixedString S, std::size_t N>
constexpr CompiledFault position_fault() {
    using K = CompiledFault::Kind;
    std::array<bool, N + 1> used{};
    for (const PlaceholderSpec& p : placeholder_specs<S>) {
        for (const std::uint32_t position : positions_of(p)) {
            if (position == no_argument) continue;
            if (position >= N) return {K::position_with_no_argument, {}, {}, '\0', p.offset, position};
            used[position] = true;
        }
    }
    for (std::uint32_t k = 0; k < N; ++k) {
        if (!used[k]) return {K::argument_not_used, {}, {}, '\0', 0, k};
    }
    return {};
}

// The faults of the placeholders whose positions all have an argument.
template <FixedString S, class... Ts>
constexpr CompiledFault type_fault() {
    using K = CompiledFault::Kind;
    constexpr std::array<bool, sizeof...(Ts) + 1> is_count{CountType<Ts>...};
    constexpr std::array<std::array<bool, form_count>, sizeof...(Ts) + 1> offered{
        FormsOf<Ts>::offered_forms...};
    constexpr std::array<std::array<OptionSet, form_count>, sizeof...(Ts) + 1> honoured{
        FormsOf<Ts>::honoured_options...};
    using Check = char (*)(std::string_view) noexcept;
    constexpr std::array<Check, sizeof...(Ts) + 1> conversion_checks{&unknown_conversion_for<Ts>..., nullptr};
    constexpr auto& specs = placeholder_specs<S>;
    for (const PlaceholderSpec& p : specs) {
        for (const std::uint32_t position : {p.width_argument, p.precision_argument}) {
            if (position != no_argument && !is_count[position])
                return {K::count_not_integer, {}, {}, '\0', p.offset, position};
        }
    }
    for (const PlaceholderSpec& p : specs) {
        if (!offered[p.argument][std::size_t(p.form)])
            return {K::form_not_offered, {}, {}, '\0', p.offset, p.argument};
    }
    for (const Option o : {Option::precision, Option::debug_hex, Option::sign_plus, Option::zero_pad,
                           Option::alternate, Option::padding}) {
        for (const PlaceholderSpec& p : specs) {
            if (options_asked(p.options).outside(honoured[p.argument][std::size_t(p.form)]).contains(o))
                return {K::option_ignored, {}, o, '\0', p.offset, p.argument};
        }
    }
    for (const PlaceholderSpec& p : specs) {
        if (p.form != Form::chrono) continue;
        if (const char letter = conversion_checks[p.argument](p.conversions))
            return {K::unknown_conversion, {}, {}, letter, p.offset, p.argument};
    }
    return {};
}

template <FixedString S, class... Ts>
constexpr CompiledFault compiled_fault() {
    constexpr FormatShape shape = format_shape<S>;
    if constexpr (shape.error != FormatStringError::none) {
        return {CompiledFault::Kind::malformed, shape.error, {}, '\0', shape.error_offset, 0};
    } else if constexpr (constexpr CompiledFault fault = position_fault<S, sizeof...(Ts)>();
                         fault.kind != CompiledFault::Kind::none) {
        return fault;
    } else {
        return type_fault<S, Ts...>();
    }
}

// Where the placeholder whose '{' (or stray '}') is at `offset` ends: after its '}', or at the
// end of the string for a '{' that is never closed.
constexpr std::size_t placeholder_text_end(std::string_view s, std::size_t offset) noexcept {
    if (offset >= s.size() || s[offset] == '}') return std::min(offset + 1, s.size());
    const std::size_t close = placeholder_end(s, offset + 1);
    return close == std::string_view::npos ? s.size() : close + 1;
}

// The text of the placeholder at `Offset`, as the error quotes it.
template <FixedString S, std::size_t Offset>
constexpr auto placeholder_words() {
    constexpr std::size_t length = std::min(placeholder_text_end(S.view(), Offset) - Offset,
                                            format_string_error::placeholder_words_limit);
    return format_string_error::Words<length + 1>{S.view().substr(Offset, length)};
}

// The error function that names the option `O` ignored.
template <Option O, format_string_error::Words P, std::size_t A, class T>
constexpr auto option_report() {
    namespace e = format_string_error;
    if constexpr (O == Option::precision) return &e::precision_given_to_a_form_that_takes_none<P, A, T>;
    if constexpr (O == Option::debug_hex)
        return &e::debug_hex_given_to_a_form_without_hexadecimal_digits<P, A, T>;
    if constexpr (O == Option::sign_plus) return &e::sign_given_to_a_form_that_writes_no_sign<P, A, T>;
    if constexpr (O == Option::zero_pad) return &e::zero_given_to_a_form_that_is_not_a_number<P, A, T>;
    if constexpr (O == Option::alternate)
        return &e::alternate_given_to_a_form_without_alternate_form<P, A, T>;
    if constexpr (O == Option::padding) return &e::padding_given_to_a_form_that_does_not_pad<P, A, T>;
}

// The function of `format_string_error` that names `F`, the first fault of `S`. `format_args`
// calls it while compiling, which cannot be done: that call is the first line of the error.
template <FixedString S, CompiledFault F, class... Ts>
constexpr auto compiled_report() {
    namespace e = format_string_error;
    using K = CompiledFault::Kind;
    constexpr auto words = placeholder_words<S, F.offset>();
    using Type = std::tuple_element_t<(F.argument < sizeof...(Ts) ? F.argument : 0), std::tuple<Ts..., void>>;
    if constexpr (F.kind == K::malformed) return &e::malformed_placeholder<F.syntax, words>;
    if constexpr (F.kind == K::position_with_no_argument)
        return &e::position_with_no_argument<words, F.argument>;
    if constexpr (F.kind == K::argument_not_used) return &e::argument_not_used<F.argument, Type>;
    if constexpr (F.kind == K::count_not_integer)
        return &e::width_or_precision_from_an_argument_that_is_not_an_integer<words, F.argument, Type>;
    if constexpr (F.kind == K::form_not_offered)
        return &e::type_does_not_offer_the_form_of_this_placeholder<words, F.argument, Type>;
    if constexpr (F.kind == K::option_ignored) return option_report<F.option, words, F.argument, Type>();
    if constexpr (F.kind == K::unknown_conversion)
        return &e::the_argument_type_has_no_conversion<F.letter, words, F.argument, Type>;
}

// Whether `S` and values of types `Ts...` pass every check, told by the one evaluation over the
// types' shapes that binding makes anyway. Only a string that fails it is searched, placeholder
// by placeholder and type by type, for the fault to name: that search costs a sound string's
// compilation nothing.
template <FixedString S, class... Ts>
constexpr bool passes_checks() noexcept {
    if constexpr (format_shape<S>.error != FormatStringError::none) {
        return false;
    } else {
        constexpr std::array<TypeShape, sizeof...(Ts)> shapes{type_shape_of<Ts>...};
        constexpr CompiledCheck check = check_compiled(placeholder_specs<S>, shapes);
        if constexpr (check.positions_exist && check.arguments_used && check.counts_are_integers &&
                      check.missing == 0 && check.out_of_place.empty()) {
            return conversion_unknown<S, Ts...>() == '\0';
        } else {
            return false;
        }
    }
}

// Whether `values` of types `Ts...` may be bound to the compiled string `S`: every mistake is a
// compile error here that says which, and a string with one yields false, so that nothing after
// the check is instantiated to pile up more errors.
template <FixedString S, class... Ts>
constexpr bool accepts_arguments() noexcept {
    if constexpr (!passes_checks<S, Ts...>()) {
        constexpr CompiledFault fault = compiled_fault<S, Ts...>();
        if constexpr (fault.kind != CompiledFault::Kind::none) {
            // The first error: the fault's name, the placeholder's text, the argument and its type.
            constexpr auto report = compiled_report<S, fault, Ts...>();
            constexpr bool reported = (report(), true);
            (void)reported;
        }
    }
    constexpr FormatShape shape = format_shape<S>;
    static_assert(shape.error != FormatStringError::unmatched_open_brace,
                  "format string: '{' has no matching '}' (write '{{' for a literal brace)");
    static_assert(shape.error != FormatStringError::unmatched_close_brace,
                  "format string: '}' has no matching '{' (write '}}' for a literal brace)");
    static_assert(shape.error != FormatStringError::invalid_position,
                  "format string: a position must be a decimal number up to 65535, with no leading zero");
    static_assert(shape.error != FormatStringError::unknown_type,
                  "format string: unknown type; a placeholder reads {[position][:spec]} with spec "
                  "[[fill]align][sign][#][0][width][.precision][type] and type nothing (display), "
                  "'?', 'x?' or 'X?' (debug), 'd', 'x', 'X', 'o', 'b', 'B' (integer bases), 'c' "
                  "(character), 's' (text), 'p' (pointer), 'e' or 'E' (scientific), 'f' or 'F' "
                  "(fixed), 'g' or 'G' (general), 'a' or 'A' (hexadecimal floating point), 'n' (a range "
                  "without brackets)");
    static_assert(shape.error != FormatStringError::fill_without_alignment,
                  "format string: a fill character must be followed by an alignment, '<', '>' or '^'");
    static_assert(shape.error != FormatStringError::fill_is_brace,
                  "format string: the fill character may be anything but '{' and '}'");
    static_assert(shape.error != FormatStringError::fill_not_utf8,
                  "format string: the fill character is not valid UTF-8");
    static_assert(shape.error != FormatStringError::count_too_large,
                  "format string: a width or precision must be at most 65535");
    static_assert(shape.error != FormatStringError::missing_precision,
                  "format string: '.' must be followed by a decimal precision");
    static_assert(shape.error != FormatStringError::locale_specific,
                  "format string: 'L' is not supported: pexora formats independently of the locale "
                  "(numbers always use '.' and no digit grouping); leave the 'L' out");
    static_assert(shape.error != FormatStringError::invalid_dynamic_count,
                  "format string: a width or precision taken from an argument reads '{}' or '{N}'");
    static_assert(shape.error != FormatStringError::unknown_name,
                  "format string: a placeholder names an argument that no named argument has");
    static_assert(shape.error != FormatStringError::incomplete_conversion,
                  "format string: a '%' ends the conversions; write '%%' for a '%'");
    static_assert(shape.error != FormatStringError::brace_in_conversions,
                  "format string: conversions hold no '{' or '}' (a placeholder ends at its '}')");
    static_assert(shape.error != FormatStringError::options_for_range_elements,
                  "format string: a range takes no options for its elements after a second ':' ('{::02x}'); "
                  "format pexora::join(range, \", \") with the elements' options ('{:02x}') instead");
    if constexpr (shape.error == FormatStringError::none) {
        constexpr std::array<TypeShape, sizeof...(Ts)> shapes{type_shape_of<Ts>...};
        constexpr CompiledCheck check = check_compiled(placeholder_specs<S>, shapes);
        constexpr bool positions_exist = check.positions_exist;
        constexpr bool arguments_used = check.arguments_used;
        constexpr FormSet missing = check.missing;
        constexpr bool forms_offered = missing == 0;
        static_assert(positions_exist, "format string: a placeholder refers to a position with no argument");
        static_assert(arguments_used, "format string: an argument is not used by any placeholder");
        static_assert(check.counts_are_integers,
                      "format string: a width or precision is taken from an argument that is not an "
                      "integer (any standard integer type but bool and the character types)");
        static_assert(!contains_form(missing, Form::display) && !contains_form(missing, Form::debug),
                      "format string: an argument's type does not offer the form its placeholder "
                      "asks for (specialise pexora::Display or pexora::Debug for it)");
        static_assert(!contains_form(missing, Form::lower_hex),
                      "format string: an argument's type does not offer the form 'x' (pexora::LowerHex, "
                      "lower-case hexadecimal); integers offer it");
        static_assert(!contains_form(missing, Form::upper_hex),
                      "format string: an argument's type does not offer the form 'X' (pexora::UpperHex, "
                      "upper-case hexadecimal); integers offer it");
        static_assert(!contains_form(missing, Form::octal),
                      "format string: an argument's type does not offer the form 'o' (pexora::Octal); "
                      "integers offer it");
        static_assert(!contains_form(missing, Form::binary) && !contains_form(missing, Form::upper_binary),
                      "format string: an argument's type does not offer the form 'b' or 'B' "
                      "(pexora::Binary, pexora::UpperBinary); integers offer them");
        static_assert(!contains_form(missing, Form::character),
                      "format string: an argument's type does not offer the form 'c' (pexora::Character); "
                      "integers and characters offer it");
        static_assert(!contains_form(missing, Form::pointer),
                      "format string: an argument's type does not offer the form 'p' (pexora::Pointer); "
                      "object pointers and nullptr offer it");
        static_assert(
            !contains_form(missing, Form::exponent) && !contains_form(missing, Form::upper_exponent),
            "format string: an argument's type does not offer the form 'e' or 'E' "
            "(pexora::Exponent, pexora::UpperExponent: scientific notation of floating-point "
            "values)");
        static_assert(!contains_form(missing, Form::decimal),
                      "format string: an argument's type does not offer the form 'd' (pexora::Decimal); "
                      "integers offer it");
        static_assert(!contains_form(missing, Form::text),
                      "format string: an argument's type does not offer the form 's' (pexora::Text); "
                      "texts and bool offer it");
        static_assert(!contains_form(missing, Form::fixed) && !contains_form(missing, Form::upper_fixed),
                      "format string: an argument's type does not offer the form 'f' or 'F' "
                      "(pexora::Fixed, pexora::UpperFixed: fixed notation of floating-point values)");
        static_assert(!contains_form(missing, Form::general) && !contains_form(missing, Form::upper_general),
                      "format string: an argument's type does not offer the form 'g' or 'G' "
                      "(pexora::General, pexora::UpperGeneral: general notation of floating-point values)");
        static_assert(
            !contains_form(missing, Form::hex_float) && !contains_form(missing, Form::upper_hex_float),
            "format string: an argument's type does not offer the form 'a' or 'A' "
            "(pexora::HexFloat, pexora::UpperHexFloat: hexadecimal floating point)");
        static_assert(!contains_form(missing, Form::chrono),
                      "format string: an argument's type does not offer conversions ('%' and a "
                      "letter: pexora::Chrono); durations, time points and std::tm do, from "
                      "pexora/fmt/chrono.hpp");
        static_assert(!contains_form(missing, Form::unbracketed),
                      "format string: an argument's type does not offer the form 'n' (pexora::Unbracketed, "
                      "the display form without brackets); ranges, pairs and tuples offer it");
        if constexpr (positions_exist && arguments_used && forms_offered && check.counts_are_integers) {
            // One message for each option that a form would ignore.
            constexpr OptionSet out_of_place = check.out_of_place;
            static_assert(!out_of_place.contains(Option::precision),
                          "format string: a precision is given to an argument whose form takes "
                          "none (integers take no precision)");
            static_assert(!out_of_place.contains(Option::debug_hex),
                          "format string: 'x?' or 'X?' is given to an argument whose debug form "
                          "writes no hexadecimal digits (integers do, texts do not)");
            static_assert(!out_of_place.contains(Option::sign_plus),
                          "format string: '+' or ' ' is given to an argument whose form writes no sign");
            static_assert(!out_of_place.contains(Option::zero_pad),
                          "format string: '0' is given to an argument whose form is not a number");
            static_assert(!out_of_place.contains(Option::alternate),
                          "format string: '#' is given to an argument whose form has no alternate form");
            static_assert(!out_of_place.contains(Option::padding),
                          "format string: a fill, alignment or width is given to an argument whose "
                          "form does not pad");
            constexpr char unknown_conversion = conversion_unknown<S, Ts...>();
            if constexpr (unknown_conversion != '\0') {
                (void)sizeof(format_string_error::the_argument_type_has_no_conversion_with_this_letter<
                             unknown_conversion>);
                return false;
            } else {
                return out_of_place.empty();
            }
        }
    }
    return false;
}

}  // namespace detail

// Binds `values` to the compiled format string. Every mistake is a compile error that says which.
template <FixedString S, class... Ts>
[[nodiscard]] constexpr auto format_args(FormatString<S>, const Ts&... values) noexcept {
    if constexpr (detail::accepts_arguments<S, Ts...>()) {
        return detail::bind_message<S>(std::make_index_sequence<detail::format_shape<S>.placeholders>{},
                                       values...);
    } else {
        return FaultyMessage{};
    }
}

}  // namespace pexora
