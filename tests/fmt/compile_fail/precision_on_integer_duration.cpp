// expect: a precision is given to an argument whose form takes none
#include <chrono>

#include "pexora/fmt/chrono.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    const std::chrono::milliseconds elapsed{5};
    return write(sink, pexora::format_args("{:.2}"_fmt, elapsed));
}
