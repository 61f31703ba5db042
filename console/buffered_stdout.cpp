/*
 * Lets a writer take over standard output for its lifetime: it locks the handle, sends out older
 * text, then installs its own sink as handle.bulk. Writers on one thread nest, each remembering
 * the previous sink in outer_ and putting it back at the end. Failed writes end in output_failed.
 */
#include "pexora/console/buffered_stdout.hpp"

#include "pexora/console/block_sink.hpp"
#include "pexora/console/fatal_failure.hpp"
#include "pexora/console/lock_order.hpp"
#include "pexora/console/stdout_handle.hpp"
#include "pexora/console/stdout_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

detail::RecursiveLock& locked(detail::StdoutHandle& handle) {
    if (!detail::lock_stdout(handle.lock))
        detail::fatal_failure(Arguments::from_str("lock count overflow in reentrant mutex"));
    return handle.lock;
}

[[noreturn]] void output_failed(const IoError& error) {
    detail::fatal_failure(format_args("failed printing to {}: {}"_fmt, detail::stdout_name, error));
}

// What was printed before the writer was made goes out before anything of its own.
void write_earlier_output(detail::StdoutHandle& handle) {
    // An enclosing writer's text is flushed first, which keeps nested output in order.
    if (handle.bulk != nullptr) {
        if (const IoResult flushed = handle.bulk->flush(); flushed.is_error()) output_failed(flushed.error());
    }
    handle.settle_print_window();
    if (const IoResult flushed = handle.buffer.flush_buffer(); flushed.is_error())
        output_failed(flushed.error());
}

}  // namespace

BufferedStdout::BufferedStdout()
    : handle_{detail::stdout_handle()}, hold_{locked(handle_)}, outer_{handle_.bulk} {
    write_earlier_output(handle_);
    sink_ = std::make_unique<detail::BlockSink>(buffer_size);
    handle_.bulk = sink_.get();
}

BufferedStdout::~BufferedStdout() noexcept(false) {
    // Restored before the flush, which may throw; the handle must not be left pointing at a sink
    // about to be destroyed. hold_ is declared before sink_, so the lock is released only after
    // the buffer is gone.
    handle_.bulk = outer_;
    flush();
}

void BufferedStdout::print(const Arguments& message) { detail::print_into_block(*sink_, message); }

void BufferedStdout::flush() {
    if (const IoResult flushed = sink_->flush(); flushed.is_error()) output_failed(flushed.error());
}

namespace detail {

void print_into_block(BlockSink& sink, const Arguments& message) {
    const Result rendered = write(sink, message);
    if (!rendered.is_error()) return;
    // No stored output error means that a value's rendering failed by itself, which gets its own
    // message.
    if (!sink.error()) fatal_failure(Arguments::from_str(rendering_failed_message));
    output_failed(*sink.error());
}

}  // namespace detail
}  // namespace pexora
