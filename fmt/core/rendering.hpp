#pragma once

// One rendering of a message into a sink, passed by reference as a `{const void*, function
// pointer}` pair: `write` of a bound message, or the typed rendering of a compiled string. The
// entry points that own a sink (`format`, `format_to`) take one, so that their set-up and
// report live out of line once for both kinds, and a call site holds its rendering only.

#include "pexora/fmt/core/result.hpp"

namespace pexora {

class TextSink;

namespace detail {

struct Rendering {
    const void* context;
    Result (*render)(const void* context, TextSink& sink);

    Result operator()(TextSink& sink) const { return render(context, sink); }
};

// The rendering `render(sink)`; `render` must outlive the `Rendering`.
template <class Render>
[[nodiscard]] Rendering rendering_of(const Render& render) noexcept {
    return {&render,
            [](const void* context, TextSink& sink) { return (*static_cast<const Render*>(context))(sink); }};
}

}  // namespace detail

}  // namespace pexora
