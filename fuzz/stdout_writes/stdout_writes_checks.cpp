/*
 * Decodes the input into a buffer capacity, a script of write outcomes and a list of pieces, then
 * hands the pieces one by one to the real stdout sink and to a model given the same capacity and
 * script. The result of each piece is compared at once; the recorded write calls, the bytes that
 * arrived and the bytes still buffered are compared after the run. The observer that stands in for
 * the system's write reaches its record through a namespace-level pointer, so only one case can
 * run at a time.
 */
#include "fuzz/stdout_writes/stdout_writes_checks.hpp"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/stdout_writes/write_pattern_model.hpp"
#include "fuzz/support/byte_reader.hpp"
#include "pexora/console/line_buffer.hpp"
#include "pexora/console/recursive_lock.hpp"
#include "pexora/console/stdout_handle.hpp"
#include "pexora/console/stdout_sink.hpp"
#include "pexora/console/system_calls.hpp"
#include "pexora/fmt/core/utf8.hpp"

namespace pexora::fuzz {
namespace {

// Entry i of pieces and of as_char describe the same call on the sink, so the two vectors must
// grow together.
struct Case {
    std::size_t capacity;
    WriteScript script;
    std::vector<std::string> pieces;
    std::vector<bool> as_char;  // the piece is one character handed to write_char
};

// The second byte is read only for remainder 6: selector 14 followed by 200 gives 1 + 200 % 64 =
// 9.
std::size_t read_capacity(ByteReader& reader) {
    const std::uint8_t selector = reader.byte();
    if (selector % 8 == 5) return 0;
    if (selector % 8 == 6) return 1 + reader.byte() % 64;
    return detail::LineBuffer::print_capacity;
}

// The thresholds set how often each outcome comes up: of 256 byte values 96 write everything, 64 a
// part, 32 are interrupted, and 16, 24 and 24 go to the last three. The number for a part runs
// from 0 to 252 in steps of 4, so it fits its byte; 100 gives 16.
ScriptedWrite read_scripted_write(std::uint8_t b) {
    if (b < 96) return {WriteOutcome::everything, 0};
    if (b < 160) return {WriteOutcome::part, std::uint8_t((b - 96) * 4)};
    if (b < 192) return {WriteOutcome::interrupted, 0};
    if (b < 208) return {WriteOutcome::bad_descriptor, 0};
    if (b < 232) return {WriteOutcome::broken_pipe, 0};
    return {WriteOutcome::nothing_written, 0};
}

WriteScript read_script(ByteReader& reader) {
    const std::uint8_t b = reader.byte();
    if (b < 128) return {};
    // Between 1 and 32 writes, each read from a byte of its own: 130 gives 1 + 130 % 32 = 3.
    std::vector<ScriptedWrite> writes(1 + b % 32);
    for (ScriptedWrite& w : writes)
        w = read_scripted_write(reader.byte());
    return WriteScript{std::move(writes)};
}

std::string character_piece(std::uint8_t kind) {
    // These take 1, 1, 2, 3 and 4 bytes in UTF-8, so write_char meets all four encoded lengths and
    // a line feed. Kind 0xC0 is 192 and picks index 2, the two-byte one.
    constexpr char32_t characters[] = {U'\n', U'x', U'\u00e9', U'\u20ac', U'\U0001F600'};
    char bytes[max_utf8_length];
    return std::string(bytes, encode_utf8(characters[kind % 5], bytes));
}

// Letters that tell the pieces apart, with line feeds at the positions the input gives.
std::string text_piece(ByteReader& reader, std::uint8_t kind, std::size_t index) {
    const std::size_t raw = std::size_t(reader.little_endian(2));
    // The low bit of kind opens the full range of lengths; otherwise they stay within 0 to 79.
    const std::size_t length = (kind & 1) != 0 ? raw % (max_piece_length + 1) : raw % 80;
    std::string text(length, char('a' + index % 26));
    const unsigned line_feeds = (kind >> 1) & 7;
    // Positions may coincide, so line_feeds is an upper bound. The length test keeps the modulus
    // from being zero, and an empty piece reads no position bytes.
    for (unsigned i = 0; i < line_feeds && length > 0; ++i)
        text[std::size_t(reader.little_endian(2)) % length] = '\n';
    return text;
}

Case read_case(std::span<const std::uint8_t> input) {
    ByteReader reader{input};
    // Braced initializers are evaluated left to right, so the capacity's bytes are read before the
    // script's; reordering the fields would change what an existing input means.
    Case c{read_capacity(reader), read_script(reader), {}, {}};
    while (!reader.at_end() && c.pieces.size() < max_pieces_per_input) {
        const std::uint8_t kind = reader.byte();
        const bool as_char = (kind & 0xC0) == 0xC0;
        c.pieces.push_back(as_char ? character_piece(kind) : text_piece(reader, kind, c.pieces.size()));
        c.as_char.push_back(as_char);
    }
    return c;
}

// ---- the real console layer, observed through the seam ----

struct ObservedWrite {
    int descriptor;
    std::string bytes;
    // The address as passed, used only to tell where the bytes lay. The memory behind it may have
    // changed by the time of the comparison, hence the copy in bytes.
    const char* data;
};

struct Observation {
    WriteScript script;
    std::vector<ObservedWrite> writes;
    std::string arrived;
};
// Set only while a SeamSwap lives; a plain function pointer carries no state, so observed_write
// finds its record here.
Observation* observation = nullptr;

ssize_t observed_write(int descriptor, const void* bytes, std::size_t count) {
    const char* data = static_cast<const char*>(bytes);
    observation->writes.push_back({descriptor, std::string(data, count), data});
    const WriteReturn w = observation->script.next(count);
    // A negative count would turn into a huge length in the conversion.
    if (w.count > 0) observation->arrived.append(data, std::size_t(w.count));
    // Set last, because the allocations above may change errno.
    errno = w.error;
    return w.count;
}

// Swaps the seam's write for the observer while it lives.
class SeamSwap {
public:
    explicit SeamSwap(Observation& o) noexcept : saved_{detail::system_calls.write} {
        observation = &o;
        detail::system_calls.write = &observed_write;
    }
    // A copy's destructor would restore the write and clear observation while the first swap was
    // still in use.
    SeamSwap(const SeamSwap&) = delete;
    SeamSwap& operator=(const SeamSwap&) = delete;
    ~SeamSwap() {
        detail::system_calls.write = saved_;
        observation = nullptr;
    }

private:
    decltype(detail::system_calls.write) saved_;
};

struct PieceOutcome {
    bool failed;
    std::optional<IoError> error;
};

// A failure for which the sink holds no error yields nullopt just as a success does, so
// write_pieces compares the failure flag separately. An operating system error keeps its number;
// others get number 0 and their message, which is how describe tells them apart.
std::optional<ModelError> as_model_error(const PieceOutcome& p) {
    if (!p.failed || !p.error) return std::nullopt;
    return p.error->is_os_error() ? ModelError{p.error->os_error(), {}} : ModelError{0, p.error->message()};
}

std::string describe(const std::optional<ModelError>& e) {
    if (!e) return "success";
    return e->number != 0 ? "error number " + std::to_string(e->number)
                          : "\"" + std::string(e->message) + "\"";
}

std::string check_write(const ObservedWrite& seen, const ExpectedWrite& expected, std::string_view storage,
                        std::size_t k) {
    const std::string at = "write call " + std::to_string(k) + ": ";
    if (seen.descriptor != 1) return at + "descriptor " + std::to_string(seen.descriptor);
    if (seen.bytes.empty()) return at + "asks for no bytes";
    if (seen.bytes != expected.bytes) {
        return at + std::to_string(seen.bytes.size()) + " bytes where the model writes " +
               std::to_string(expected.bytes.size());
    }
    // Compared as integers, since ordering pointers into unrelated objects is unspecified. With
    // capacity 0 the range is empty and no address counts as the buffer's.
    const auto address = std::uintptr_t(seen.data), start = std::uintptr_t(storage.data());
    const bool from_storage = address >= start && address < start + storage.size();
    // The two flags name opposite sources, so equal values mean a mismatch.
    if (from_storage == expected.from_piece)
        return at + (expected.from_piece ? "copied into the buffer first" : "not from the buffer");
    return {};
}

std::string compare_writes(const Observation& seen, const WritePatternModel& model,
                           std::string_view storage) {
    // The common calls are compared first, so a differing call is reported before a differing
    // count.
    for (std::size_t k = 0; k < seen.writes.size() && k < model.writes.size(); ++k) {
        if (std::string bad = check_write(seen.writes[k], model.writes[k], storage, k); !bad.empty())
            return bad;
    }
    if (seen.writes.size() != model.writes.size()) {
        return std::to_string(seen.writes.size()) + " write calls where the model makes " +
               std::to_string(model.writes.size());
    }
    return seen.arrived == model.arrived ? std::string{} : "the bytes that arrived differ from the model's";
}

// Without faults every byte handed over either arrived, in order, or is still waiting, and
// nothing up to a line feed is left waiting.
std::string check_nothing_lost(const Case& c, const Observation& seen, std::string_view pending) {
    // Built from the pieces rather than the model, so a mistake shared by model and sink shows
    // too.
    std::string all;
    for (const std::string& piece : c.pieces)
        all += piece;
    if (seen.arrived + std::string(pending) != all) return "bytes lost, duplicated or reordered";
    if (c.capacity > 0 && pending.find('\n') != pending.npos) return "a line feed left waiting";
    return {};
}

// Hands every piece to a new handle's sink and to the model; yields what first differed.
std::string write_pieces(const Case& c, detail::StdoutHandle& handle, WritePatternModel& model) {
    if (!handle.lock.lock()) return "the lock of a new handle could not be taken";
    const detail::RecursiveLockHold hold{handle.lock};
    detail::StdoutSink sink{handle};
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        const std::string& piece = c.pieces[i];
        // The model takes the encoded bytes either way, so write_char must act as write_str would
        // on the same bytes.
        const Result r =
            c.as_char[i] ? sink.write_char(decode_utf8_strict(piece).value) : sink.write_str(piece);
        const std::optional<ModelError> seen = as_model_error({r.is_error(), sink.error()});
        const ModelResult expected = model.write_piece(piece);
        // A failure the model expects does not end the loop, so later pieces test the state it
        // left behind.
        if (r.is_error() != expected.has_value() || seen != expected) {
            return "piece " + std::to_string(i) + ": " + describe(seen) + " where the model gives " +
                   describe(expected);
        }
    }
    return {};
}

}  // namespace

std::string check_stdout_writes(std::span<const std::uint8_t> input) {
    const Case c = read_case(input);
    Observation seen{c.script, {}, {}};
    WritePatternModel model{c.capacity, c.script};
    detail::StdoutHandle handle{c.capacity};
    // Taken before the first piece, while nothing is pending. It serves as an address range of the
    // full capacity; its bytes are not read.
    const std::string_view storage{handle.buffer.pending().data(), c.capacity};
    {
        // The block ends the swap before the comparisons, and the early return restores the write
        // as well.
        const SeamSwap swap{seen};
        if (std::string bad = write_pieces(c, handle, model); !bad.empty()) return bad;
    }
    if (std::string bad = compare_writes(seen, model, storage); !bad.empty()) return bad;
    const std::string_view pending = handle.buffer.pending();
    if (pending != model.buffer) return "the bytes left waiting differ from the model's";
    // With faults in the script, the model alone decides which bytes may be missing.
    return c.script.has_faults() ? std::string{} : check_nothing_lost(c, seen, pending);
}

}  // namespace pexora::fuzz
