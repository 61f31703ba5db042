// expect: options_for_range_elements_is_taken_by_join
#include <vector>

#include "pexora/fmt/fmt.hpp"

// The part after n: would format each element, which a range's own placeholder does not take.
pexora::Result failing(pexora::TextSink& sink) {
    const std::vector<int> octets{10, 255};
    return write(sink, pexora::format_args("[{:n:02x}]", octets));
}
