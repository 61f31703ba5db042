/*
 * Renders lists, sets and maps one entry at a time, with the bound-span functions at the end only
 * feeding a `DebugEntries`. Each entry runs between `begin_entry`, which writes what precedes it
 * and picks the formatter, and `end_entry`, which records the outcome. Both share `failed_`, so
 * the calls must stay paired and in that order.
 */
#include "pexora/fmt/core/debug_collections.hpp"

#include "pexora/fmt/core/field_rendering.hpp"

namespace pexora {

DebugEntries::DebugEntries(Formatter& f, std::string_view open, std::string_view close)
    : outer_{&f}, indented_{f.buf()}, inner_{indented_, f.options()}, close_{close}, pretty_{f.alternate()} {
    failed_ = f.write_str(open).is_error();
}

// The plain layout separates entries with ", " on the outer formatter; the pretty one starts
// a new line after the opening bracket and renders every entry through the indenting adapter.
Formatter* DebugEntries::begin_entry() {
    if (failed_) return nullptr;
    const bool first = !has_entries_;
    has_entries_ = true;
    if (pretty_) {
        // Delaying the newline until the first entry keeps an empty pretty collection as `[]`;
        // `[1]` becomes `[`, newline, indented `1,`, newline, `]`.
        failed_ = first && outer_->write_str("\n").is_error();
        return failed_ ? nullptr : &inner_;
    }
    failed_ = !first && outer_->write_str(", ").is_error();
    return failed_ ? nullptr : outer_;
}

void DebugEntries::end_entry(Result rendered) {
    // Overwriting `failed_` loses no earlier failure, because this runs only after `begin_entry`
    // returned a formatter.
    failed_ = rendered.is_error() || (pretty_ && inner_.write_str(",\n").is_error());
}

DebugEntries& DebugEntries::entry(const Argument& value) {
    // The sink depends on the layout, but the options come from `inner_` in both, fixed at
    // construction.
    if (Formatter* f = begin_entry()) end_entry(detail::render_field(value, f->buf(), inner_.options()));
    return *this;
}

DebugEntries& DebugEntries::entry(const Argument& key, const Argument& value) {
    if (Formatter* f = begin_entry()) {
        const FormattingOptions& given = inner_.options();
        const bool written = detail::render_field(key, f->buf(), given) && f->write_str(": ") &&
                             detail::render_field(value, f->buf(), given);
        end_entry(written ? success : Result{FormatError{}});
    }
    return *this;
}

Result DebugEntries::finish() {
    if (failed_) return FormatError{};
    // Going through `outer_` puts the pretty bracket at the opening line's indentation.
    return outer_->write_str(close_);
}

namespace {

Result debug_entries(Formatter& f, std::span<const Argument> entries, std::string_view open,
                     std::string_view close) {
    DebugEntries collection{f, open, close};
    for (const Argument& entry : entries)
        collection.entry(entry);
    return collection.finish();
}

}  // namespace

Result debug_list(Formatter& f, std::span<const Argument> entries) {
    return debug_entries(f, entries, "[", "]");
}

Result debug_set(Formatter& f, std::span<const Argument> entries) {
    return debug_entries(f, entries, "{", "}");
}

Result debug_map(Formatter& f, std::span<const MapEntry> entries) {
    DebugEntries collection{f, "{", "}"};
    for (const MapEntry& entry : entries)
        collection.entry(entry.key, entry.value);
    return collection.finish();
}

}  // namespace pexora
