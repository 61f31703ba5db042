/*
 * Predicts, for each piece, which write calls leave and which bytes stay buffered. A piece is
 * split at its last line feed, and either half may be appended, flushed or written directly. Each
 * simulated write goes through call, which logs the request, takes the next scripted outcome and
 * records the accepted bytes, so one extra or missing call shifts the outcome of those after it.
 */
#include "fuzz/stdout_writes/write_pattern_model.hpp"

#include <cerrno>

namespace pexora::fuzz {
namespace {

constexpr std::string_view direct_write_wrote_nothing = "failed to write whole buffer";
constexpr std::string_view flush_wrote_nothing = "failed to write the buffered data";

bool is_bad_descriptor(const ModelResult& r) { return r && r->number == EBADF; }

}  // namespace

ModelResult WritePatternModel::write_piece(std::string_view bytes) {
    const std::size_t last_line_feed = bytes.rfind('\n');
    if (last_line_feed == std::string_view::npos) {
        // The buffer is left ending in a line feed when flushing a completed line stopped on an
        // error; that line is retried before new text joins it.
        if (!buffer.empty() && buffer.back() == '\n') {
            if (ModelResult r = flush()) return r;
        }
        return buffer_bytes(bytes);
    }
    if (ModelResult r = write_lines(bytes.substr(0, last_line_feed + 1))) return r;
    return buffer_bytes(bytes.substr(last_line_feed + 1));
}

ModelResult WritePatternModel::write_lines(std::string_view lines) {
    if (buffer.empty()) {
        ModelResult r = write_directly(lines);
        return is_bad_descriptor(r) ? ModelResult{} : r;
    }
    if (ModelResult r = buffer_bytes(lines)) return r;
    return flush();
}

ModelResult WritePatternModel::buffer_bytes(std::string_view bytes) {
    const std::size_t free = capacity_ - buffer.size();
    if (bytes.size() < free) {
        buffer += bytes;
        return {};
    }
    // With capacity 10 and 6 bytes waiting, 4 more fill the buffer without a flush, while 5 send
    // the 6 out first. Capacity 0 rules out both appends, so bytes go out directly.
    if (bytes.size() > free) {
        if (ModelResult r = flush()) return r;
    }
    if (bytes.size() < capacity_) {
        buffer += bytes;
        return {};
    }
    ModelResult r = write_directly(bytes);
    return is_bad_descriptor(r) ? ModelResult{} : r;
}

ModelResult WritePatternModel::flush() {
    std::size_t written = 0;
    ModelResult result;
    while (written < buffer.size()) {
        const WriteReturn w = call(std::string_view{buffer}.substr(written), false);
        if (w.count > 0) {
            written += std::size_t(w.count);
        } else if (w.count == 0) {
            result = ModelError{0, flush_wrote_nothing};
            break;
        } else if (w.error == EBADF) {
            // Ends the loop as a success and empties the buffer, though nothing is added to
            // arrived.
            written = buffer.size();
        } else if (w.error != EINTR) {
            result = ModelError{w.error, {}};
            break;
        }
    }
    // Runs after an error too, so a later flush resumes at the first unaccepted byte.
    buffer.erase(0, written);
    return result;
}

ModelResult WritePatternModel::write_directly(std::string_view bytes) {
    while (!bytes.empty()) {
        const WriteReturn w = call(bytes, true);
        if (w.count > 0) {
            bytes.remove_prefix(std::size_t(w.count));
        } else if (w.count == 0) {
            return ModelError{0, direct_write_wrote_nothing};
        } else if (w.error != EINTR) {
            return ModelError{w.error, {}};
        }
    }
    return {};
}

WriteReturn WritePatternModel::call(std::string_view bytes, bool from_piece) {
    writes.push_back({std::string(bytes), from_piece});
    const WriteReturn w = script_.next(bytes.size());
    if (w.count > 0) arrived += bytes.substr(0, std::size_t(w.count));
    return w;
}

}  // namespace pexora::fuzz
