#include "pexora/console/eprint.hpp"

#include <string_view>

#include "pexora/console/fatal_failure.hpp"
#include "pexora/console/lock_order.hpp"
#include "pexora/console/recursive_lock.hpp"
#include "pexora/console/stderr_message.hpp"

namespace pexora {
namespace {

constinit detail::RecursiveLock stderr_lock{};

// The message the calling thread is collecting (null between messages): a rendering that itself
// calls `eprint` adds its text there.
thread_local detail::StderrWriter* collecting = nullptr;

constexpr std::string_view rendering_failed_message =
    "a value's rendering operation reported an error although standard error accepted everything";

// Marks `writer` as the message being collected for as long as it lives.
class Collecting {
public:
    explicit Collecting(detail::StderrWriter& writer) noexcept { collecting = &writer; }
    Collecting(const Collecting&) = delete;
    Collecting& operator=(const Collecting&) = delete;
    ~Collecting() { collecting = nullptr; }
};

// A failed write to standard error is ignored; a rendering that failed on its own is a bug in
// the value's form, as it is for `print`.
void check_rendering(const Result& rendered, const detail::StderrWriter& writer) {
    if (rendered.is_error() && !writer.write_failed())
        detail::fatal_failure(Arguments::from_str(rendering_failed_message));
}

}  // namespace

void eprint(const Arguments& message) {
    if (detail::StderrWriter* outer = collecting) {
        check_rendering(write(*outer, message), *outer);
        return;
    }
    char area[eprint_area_size];
    detail::StderrWriter writer{area, &stderr_lock};
    const Collecting marked{writer};
    const Result rendered = write(writer, message);
    writer.finish();
    check_rendering(rendered, writer);
}

namespace detail {

bool lock_stdout(RecursiveLock& lock) noexcept {
    if (lock.try_lock()) return true;
    StderrWriter* const writer = collecting;
    if (writer == nullptr || !writer->holds_lock()) return lock.lock();
    writer->release_lock();
    const bool taken = lock.lock();
    writer->take_lock();
    return taken;
}

}  // namespace detail
}  // namespace pexora
