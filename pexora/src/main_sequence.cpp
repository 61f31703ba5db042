// The display demo: four small types, each in its display form beside its debug form.

#include "main_sequence.hpp"

#include "demo_types.hpp"
#include "pexora/console/print.hpp"
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

namespace {

using display_demo::Complex;
using display_demo::MinMax;
using display_demo::Point2D;
using display_demo::Structure;

constexpr Structure structure{7};

// The lines that show one value in each form share these two templates.
template <class T>
void print_display_and_debug(const T& value) {
    pexora::print("Display: {}\n"_fmt, value);
    pexora::print("Debug: {:?}\n"_fmt, value);
}

}  // namespace

void main_sequence() {
    pexora::print("Structure {} will print!\n"_fmt, structure);

    pexora::print(pexora::Arguments::from_str("Compare structures:\n"));
    const MinMax minmax{0, 14};
    print_display_and_debug(minmax);
    const MinMax big_range{-300, 300};
    const MinMax small_range{-3, 3};
    pexora::print("The big range is {} and the small is {}\n"_fmt, big_range, small_range);

    pexora::print(pexora::Arguments::from_str("Compare points:\n"));
    const Point2D point{3.3, 7.2};
    print_display_and_debug(point);

    pexora::print(pexora::Arguments::from_str("Compare complex:\n"));
    const Complex positive_complex{3.3, 7.2};
    print_display_and_debug(positive_complex);

    pexora::print(pexora::Arguments::from_str("Compare complex:\n"));
    const Complex negative_complex{3.3, -7.2};
    print_display_and_debug(negative_complex);
}
