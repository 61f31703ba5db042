// expect: malformed_placeholder.*options_for_range_elements.*"{::02x}"
#include <vector>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Options for each element of a range, as C++23's ranges take it: named as such, not as a ':' fill
// that lacks its alignment.
pexora::Result failing(pexora::TextSink& sink) {
    const std::vector<int> octets{10, 255};
    return write(sink, pexora::format_args("{::02x}"_fmt, octets));
}
