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
    const DynamicArgument* args;  // as many as the check has found the string to use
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
    // A placeholder that `is_plain`, as `placeholder` renders it.
    void plain(std::size_t argument, Form form) {
        formatter.set_options({});
        result = args[argument].fmt(form, formatter);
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

// Whether `p` asks for its argument's form and nothing more (`{}`, `{:?}`, `{1}`, `{name:?}`):
// no option, no width or precision from an argument, no conversions. Most placeholders do, and
// they are checked and kept without the general placeholder's record.
[[nodiscard]] bool is_plain(const PlaceholderSpec& p) noexcept {
    return !p.has_dynamic_count() && p.options == FormattingOptions{} && p.form != Form::chrono &&
           p.conversions.empty();
}

// One literal slice or placeholder, as the check read it: a literal's text, a plain
// placeholder's argument and form, or the slot of another placeholder's whole reading. Small and
// without initialisers, so that keeping one is a few stores and the array costs nothing to make.
struct ReadItem {
    enum class Kind : std::uint8_t { literal, plain, full };
    Kind kind;
    Form form;          // of a plain placeholder
    const char* text;   // of a literal
    std::size_t value;  // a literal's length, a plain placeholder's argument, a full one's slot
};
static_assert(std::is_trivial_v<ReadItem>);

// The most items the check keeps, so that rendering need not read the string again, and the
// most placeholders with options among them; a longer string is read again instead. A demo line
// has at most five items.
constexpr std::size_t kept_items = 16;
constexpr std::size_t kept_full = 4;

// The check, keeping what it reads on the stack. The storage is left uninitialised: only the
// first `count` items (and `full_count` full readings) are ever made, and nothing is cleared on
// every message.
struct RecordingChecker {
    // The arguments as a pointer and a count, each read on its own: the span in `RuntimeText` has
    // just been stored as two words, and one wide load of both cannot be forwarded from those
    // stores (it waits for them to reach the cache: a fifth of a short line's time).
    const DynamicArgument* args;
    std::size_t arg_count;
    FormatChecker<DynamicArgument> check{};
    ReadItem items[kept_items];
    alignas(PlaceholderSpec) unsigned char full_storage[kept_full * sizeof(PlaceholderSpec)];
    std::size_t count = 0;
    std::size_t full_count = 0;
    bool overflowed = false;

    // Not an aggregate: its initialisation would clear the storage.
    RecordingChecker(const DynamicArgument* arguments, std::size_t argument_count) noexcept
        : args{arguments}, arg_count{argument_count} {}

    [[nodiscard]] const PlaceholderSpec& full(std::size_t slot) const {
        return *std::launder(
            reinterpret_cast<const PlaceholderSpec*>(full_storage + slot * sizeof(PlaceholderSpec)));
    }
    void keep(ReadItem::Kind kind, Form form, const char* text, std::size_t value) {
        if (count == kept_items) {
            overflowed = true;
            return;
        }
        items[count++] = ReadItem{kind, form, text, value};
    }
    void literal(std::string_view text) {
        keep(ReadItem::Kind::literal, Form::display, text.data(), text.size());
    }
    void end_literal() {}
    void placeholder(const PlaceholderSpec& p) {
        if (is_plain(p)) {
            check_plain(p);
            keep(ReadItem::Kind::plain, p.form, nullptr, p.argument);
            return;
        }
        check.args = {args, arg_count};
        check.placeholder(p);
        if (full_count == kept_full) {
            overflowed = true;
            return;
        }
        std::construct_at(
            reinterpret_cast<PlaceholderSpec*>(full_storage + full_count * sizeof(PlaceholderSpec)), p);
        keep(ReadItem::Kind::full, p.form, nullptr, full_count++);
    }

    // What `FormatChecker::placeholder` finds of a plain placeholder, without its option tests.
    void check_plain(const PlaceholderSpec& p) {
        if (p.argument >= arg_count) return check.fail(FormatFaultKind::missing_argument, p.offset);
        if (!args[p.argument].shape().offers(p.form)) check.fail(FormatFaultKind::form_not_offered, p.offset);
    }
};
static_assert(std::is_trivially_destructible_v<PlaceholderSpec>);

}  // namespace

std::optional<FormatStringFault> runtime_fault(const RuntimeText& t) {
    return check_format(t.text, t.args, t.names);
}

namespace {

// Renders `t`, which has been checked, reading it again.
Result write_checked(TextSink& sink, const RuntimeText& t) {
    RuntimeRenderer renderer{sink, t.args.data()};
    (void)walk_format(t.text, renderer, t.names);
    return renderer.result;
}

// Checks `t`, whose first brace is at `first_brace`, keeping what it reads, then renders what it
// kept; a string too long to keep is read again.
[[gnu::noinline]] Result check_then_write(TextSink& sink, const RuntimeText& t, std::size_t first_brace) {
    RecordingChecker checker{t.args.data(), t.args.size()};
    const FormatFault syntax = walk_format(t.text, checker, t.names, first_brace);
    if (syntax.failed() || checker.check.fault) return FormatError{};
    if (checker.overflowed) return write_checked(sink, t);
    RuntimeRenderer renderer{sink, checker.args};
    for (std::size_t k = 0; k < checker.count && renderer.result; ++k) {
        const ReadItem& item = checker.items[k];
        switch (item.kind) {
            case ReadItem::Kind::literal: renderer.literal({item.text, item.value}); break;
            case ReadItem::Kind::plain: renderer.plain(item.value, item.form); break;
            case ReadItem::Kind::full: renderer.placeholder(checker.full(item.value)); break;
        }
    }
    return renderer.result;
}

// What reading a string of plain placeholders found.
enum class PlainReading : std::uint8_t {
    kept,    // the string is sound and its items are kept
    faulty,  // a placeholder names a missing argument or a form its type lacks, or a '}' is alone
    other,   // the string has something else (options, names, positions of two digits, a long run
             // of items, an unclosed '{'): the general check reads it
};

// Reads `s`, whose first brace is at `i`, when it is made of literal text, doubled braces and
// placeholders `{}`, `{:?}`, `{N}` and `{N:?}` with N one digit, which is most strings: the check
// of such a placeholder is that its argument is there and offers the form, and a fault of any
// kind makes the message fail alike, so the first one seen ends the reading. The items are the
// literal slices and placeholders `walk_format` would report, in its order.
PlainReading read_plain(std::string_view s, std::size_t i, const DynamicArgument* arg, std::size_t arg_count,
                        ReadItem (&items)[kept_items], std::size_t& count) {
    std::uint32_t next_position = 0;
    std::size_t run = 0;  // where the current literal slice begins
    count = 0;
    const auto keep_literal = [&](std::size_t end) {
        if (end > run)
            items[count++] = ReadItem{ReadItem::Kind::literal, Form::display, s.data() + run, end - run};
    };
    // Each turn keeps at most two items.
    for (; i < s.size(); i = next_brace(s, i)) {
        if (count + 2 > kept_items) return PlainReading::other;
        const char c = s[i];
        if (i + 1 < s.size() && s[i + 1] == c) {  // a doubled brace: keep the first
            keep_literal(i + 1);
            i += 2;
            run = i;
            continue;
        }
        if (c == '}') return PlainReading::faulty;
        PlaceholderSpec p;
        const std::size_t close = read_usual_placeholder(s, i, next_position, p);
        if (close == std::string_view::npos) return PlainReading::other;
        if (p.argument >= arg_count || !arg[p.argument].shape().offers(p.form)) return PlainReading::faulty;
        keep_literal(i);
        items[count++] = ReadItem{ReadItem::Kind::plain, p.form, nullptr, p.argument};
        i = close + 1;
        run = i;
    }
    if (count + 1 > kept_items) return PlainReading::other;
    keep_literal(s.size());
    return PlainReading::kept;
}

// Renders kept items that `read_plain` found sound.
Result write_plain(TextSink& sink, const DynamicArgument* args, const ReadItem* items, std::size_t count) {
    RuntimeRenderer renderer{sink, args};
    for (std::size_t k = 0; k < count && renderer.result; ++k) {
        if (items[k].kind == ReadItem::Kind::literal) {
            renderer.literal({items[k].text, items[k].value});
        } else {
            renderer.plain(items[k].value, items[k].form);
        }
    }
    return renderer.result;
}

}  // namespace

Result write_runtime(TextSink& sink, const RuntimeText& t) {
    if (t.checked) return write_checked(sink, t);
    // A string without braces is one literal and sound with any arguments: written at once, as
    // the walk would write it (nothing for an empty string), without the check's set-up.
    const std::size_t first_brace = next_brace(t.text, 0);
    if (first_brace == t.text.size()) return t.text.empty() ? success : sink.append(t.text);
    ReadItem items[kept_items];
    std::size_t count = 0;
    switch (read_plain(t.text, first_brace, t.args.data(), t.args.size(), items, count)) {
        case PlainReading::kept: return write_plain(sink, t.args.data(), items, count);
        case PlainReading::faulty: return FormatError{};
        case PlainReading::other: break;
    }
    return check_then_write(sink, t, first_brace);
}

}  // namespace pexora::detail
