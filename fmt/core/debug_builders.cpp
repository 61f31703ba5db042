#include "fmt/core/debug_builders.hpp"

namespace pexora {

Result debug_tuple(Formatter& f, std::string_view name, std::span<const Argument> fields) {
    if (!f.write_str(name) || !f.write_str("(")) return FormatError{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0 && !f.write_str(", ")) return FormatError{};
        if (!fields[i].fmt(f)) return FormatError{};
    }
    if (fields.size() == 1 && name.empty() && !f.write_str(",")) return FormatError{};
    return f.write_str(")");
}

namespace {

Result write_named_field(Formatter& f, const NamedField& field, bool first) {
    if (!f.write_str(first ? " { " : ", ") || !f.write_str(field.name) || !f.write_str(": ")) {
        return FormatError{};
    }
    return field.value.fmt(f);
}

}  // namespace

Result debug_struct(Formatter& f, std::string_view name, std::span<const NamedField> fields) {
    // The failure mark: once set, no later field writes anything.
    bool failed = f.write_str(name).is_error();
    for (std::size_t i = 0; i < fields.size() && !failed; ++i) {
        failed = write_named_field(f, fields[i], i == 0).is_error();
    }
    if (failed) return FormatError{};
    return fields.empty() ? success : f.write_str(" }");
}

}  // namespace pexora
