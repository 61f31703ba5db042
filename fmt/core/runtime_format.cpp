#include "pexora/fmt/core/runtime_format.hpp"

#include <memory>
#include <new>
#include <type_traits>

#include "pexora/fmt/core/format_check.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {
namespace {

// Renders a checked string as it is walked: every position lies within the arguments, every
// form is offered and every count in range, as the check has made sure.
struct RuntimeRenderer {
    TextSink& sink;
    std::span<const DynamicArgument> args;
    Formatter formatter{sink};
    Result result{};

    void literal(std::string_view text) {
        if (result) result = sink.append(text);
    }
    void end_literal() {}
    void placeholder(const PlaceholderSpec& p) {
        if (!result) return;
        FormattingOptions options = p.options;
        if (p.has_dynamic_count() && !take_counts(p, options)) {
            result = FormatError{};
            return;
        }
        formatter.set_options(options, p.conversions);
        result = args[p.argument].fmt(p.form, formatter);
    }

    // Sets the width and precision that `p` takes from arguments; false when one is out of range
    // (which the check of a plain literal cannot see: it knows the types only).
    bool take_counts(const PlaceholderSpec& p, FormattingOptions& options) const {
        if (p.width_argument != no_argument) {
            const std::optional<std::uint16_t> width = args[p.width_argument].count();
            if (!width) return false;
            options = options.with_width(*width);
        }
        if (p.precision_argument != no_argument) {
            const std::optional<std::uint16_t> precision = args[p.precision_argument].count();
            if (!precision) return false;
            options = options.with_precision(*precision);
        }
        return true;
    }
};

// One literal slice or placeholder, as the check read it.
struct ReadItem {
    bool is_literal = false;
    std::string_view literal;
    PlaceholderSpec placeholder;
};

// The most items the check keeps, so that rendering need not read the string again; a longer
// string is read again instead. A demo line has at most five.
constexpr std::size_t kept_items = 16;

// The check, keeping what it reads on the stack. The storage is left uninitialised: only the
// first `count` items are ever made, and the array is not cleared on every message.
struct RecordingChecker : FormatChecker<DynamicArgument> {
    alignas(ReadItem) unsigned char storage[kept_items * sizeof(ReadItem)];
    std::size_t count = 0;
    bool overflowed = false;

    [[nodiscard]] const ReadItem& item(std::size_t k) const {
        return *std::launder(reinterpret_cast<const ReadItem*>(storage + k * sizeof(ReadItem)));
    }
    void keep(const ReadItem& item) {
        if (count == kept_items) {
            overflowed = true;
            return;
        }
        std::construct_at(reinterpret_cast<ReadItem*>(storage + count * sizeof(ReadItem)), item);
        ++count;
    }
    void literal(std::string_view text) { keep(ReadItem{true, text, {}}); }
    void placeholder(const PlaceholderSpec& p) {
        FormatChecker<DynamicArgument>::placeholder(p);
        keep(ReadItem{false, {}, p});
    }
};
static_assert(std::is_trivially_destructible_v<ReadItem>);

}  // namespace

std::optional<FormatStringFault> runtime_fault(const RuntimeText& t) {
    return check_format(t.text, t.args, t.names);
}

namespace {

// Renders `t`, which has been checked, reading it again.
Result write_checked(TextSink& sink, const RuntimeText& t) {
    RuntimeRenderer renderer{sink, t.args};
    (void)walk_format(t.text, renderer, t.names);
    return renderer.result;
}

// Checks `t`, keeping what it reads, then renders what it kept; a string too long to keep is read
// again.
[[gnu::noinline]] Result check_then_write(TextSink& sink, const RuntimeText& t) {
    RecordingChecker checker;
    checker.args = t.args;
    const FormatFault syntax = walk_format(t.text, checker, t.names);
    if (syntax.failed() || checker.fault) return FormatError{};
    if (checker.overflowed) return write_checked(sink, t);
    RuntimeRenderer renderer{sink, t.args};
    for (std::size_t k = 0; k < checker.count && renderer.result; ++k) {
        const ReadItem& item = checker.item(k);
        if (item.is_literal) {
            renderer.literal(item.literal);
        } else {
            renderer.placeholder(item.placeholder);
        }
    }
    return renderer.result;
}

}  // namespace

Result write_runtime(TextSink& sink, const RuntimeText& t) {
    if (t.checked) return write_checked(sink, t);
    // A string without braces is one literal and sound with any arguments: written at once, as
    // the walk would write it (nothing for an empty string), without the check's set-up.
    if (next_brace(t.text, 0) == t.text.size()) return t.text.empty() ? success : sink.append(t.text);
    return check_then_write(sink, t);
}

}  // namespace pexora::detail
