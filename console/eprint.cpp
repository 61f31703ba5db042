#include "pexora/console/eprint.hpp"

#include <algorithm>
#include <string_view>

#include "pexora/console/fatal_failure.hpp"
#include "pexora/console/recursive_lock.hpp"
#include "pexora/console/write_raw.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {
namespace {

// Collects one message in a stack area and writes it to descriptor 2 when the area is full
// and at the end. After a failed write it drops everything and fails, ending the rendering.
class StderrCollector final : public TextSink {
public:
    StderrCollector() = default;
    StderrCollector(const StderrCollector&) = delete;
    StderrCollector& operator=(const StderrCollector&) = delete;
    // Text collected before a fatal failure unwinds through the rendering stays written.
    ~StderrCollector() { (void)flush(); }

    Result write_str(std::string_view text) override {
        if (failed_) return FormatError{};
        if (text.size() > sizeof area_ - length_ && !flush()) return FormatError{};
        if (text.size() > sizeof area_) return pass_on(text);
        std::copy(text.begin(), text.end(), area_ + length_);
        length_ += text.size();
        return success;
    }

    Result flush() {
        const std::string_view collected{area_, length_};
        length_ = 0;
        return collected.empty() ? Result{} : pass_on(collected);
    }

private:
    Result pass_on(std::string_view bytes) {
        failed_ = failed_ || detail::write_raw(detail::stderr_descriptor, bytes).is_error();
        return failed_ ? Result{FormatError{}} : success;
    }

    char area_[eprint_area_size];
    std::size_t length_ = 0;
    bool failed_ = false;
};

// The process-wide state of standard error: its lock, and the message being collected by the
// thread that holds it (null between messages).
struct StderrState {
    detail::RecursiveLock lock;
    StderrCollector* collecting = nullptr;
};

constinit StderrState stderr_state{};

// Marks `collector` as the message being collected for as long as it lives.
class Collecting {
public:
    explicit Collecting(StderrCollector& collector) noexcept { stderr_state.collecting = &collector; }
    Collecting(const Collecting&) = delete;
    Collecting& operator=(const Collecting&) = delete;
    ~Collecting() { stderr_state.collecting = nullptr; }
};

}  // namespace

void eprint(const Arguments& message) {
    if (!stderr_state.lock.lock())
        detail::fatal_failure(Arguments::from_str("lock count overflow in reentrant mutex"));
    detail::RecursiveLockHold hold{stderr_state.lock};
    if (StderrCollector* outer = stderr_state.collecting) {
        (void)write(*outer, message);
        return;
    }
    StderrCollector collector;
    const Collecting collecting{collector};
    (void)write(collector, message);
}

}  // namespace pexora
