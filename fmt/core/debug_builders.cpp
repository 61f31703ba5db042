#include "pexora/fmt/core/debug_builders.hpp"

#include "pexora/fmt/core/field_rendering.hpp"
#include "pexora/fmt/core/indenting_sink.hpp"

namespace pexora {

namespace {

// `name(\n    f0,\n    f1,\n)`: each field on a line of its own, one level deeper, through an
// indenting adapter, so that fields which are pretty composites themselves nest a level more.
// Every field already ends in ",", so the one-field tuple of an empty name needs nothing more.
Result debug_tuple_pretty(Formatter& f, std::string_view name, std::span<const Argument> fields) {
    if (!f.write_str(name) || !f.write_str("(\n")) return FormatError{};
    IndentingSink indented{f.buf()};
    for (const Argument& field : fields) {
        if (!detail::render_field(field, indented, f.options()) || !indented.write_str(",\n"))
            return FormatError{};
    }
    return f.write_str(")");
}

Result write_named_field(Formatter& f, const NamedField& field, bool first) {
    if (!f.write_str(first ? " { " : ", ") || !f.write_str(field.name) || !f.write_str(": ")) {
        return FormatError{};
    }
    return detail::render_field(field.value, f.buf(), f.options());
}

// `name {\n    n0: v0,\n    n1: v1,\n}`, indented as the pretty tuple.
Result debug_struct_pretty(Formatter& f, std::string_view name, std::span<const NamedField> fields) {
    if (!f.write_str(name) || !f.write_str(" {\n")) return FormatError{};
    IndentingSink indented{f.buf()};
    for (const NamedField& field : fields) {
        if (!indented.write_str(field.name) || !indented.write_str(": ") ||
            !detail::render_field(field.value, indented, f.options()) || !indented.write_str(",\n")) {
            return FormatError{};
        }
    }
    return f.write_str("}");
}

// `name(f0, f1, ...)`, or the pretty layout, with "," before ")" when `mark_single` asks for it.
Result debug_tuple_layout(Formatter& f, std::string_view name, std::span<const Argument> fields,
                          bool mark_single) {
    if (f.alternate() && !fields.empty()) return debug_tuple_pretty(f, name, fields);
    if (!f.write_str(name) || !f.write_str("(")) return FormatError{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0 && !f.write_str(", ")) return FormatError{};
        if (!detail::render_field(fields[i], f.buf(), f.options())) return FormatError{};
    }
    if (mark_single && !f.write_str(",")) return FormatError{};
    return f.write_str(")");
}

}  // namespace

Result debug_tuple(Formatter& f, std::string_view name, std::span<const Argument> fields) {
    return debug_tuple_layout(f, name, fields, fields.size() == 1 && name.empty());
}

namespace detail {

Result debug_unnamed_tuple(Formatter& f, std::span<const Argument> fields) {
    return debug_tuple_layout(f, "", fields, false);
}

}  // namespace detail

Result debug_struct(Formatter& f, std::string_view name, std::span<const NamedField> fields) {
    if (f.alternate() && !fields.empty()) return debug_struct_pretty(f, name, fields);
    // The failure mark: once set, no later field writes anything.
    bool failed = f.write_str(name).is_error();
    for (std::size_t i = 0; i < fields.size() && !failed; ++i) {
        failed = write_named_field(f, fields[i], i == 0).is_error();
    }
    if (failed) return FormatError{};
    return fields.empty() ? success : f.write_str(" }");
}

}  // namespace pexora
