/* The display demo's fourteen lines from plain C with printf: the yardstick for the start-up,
   run and exit of the `pexora` program. */

#include <stdio.h>

struct min_max {
    long long low, high;
};
struct complex_number {
    double r, i;
};

/* Prints three lines per number. The display line carries the sign in its literal text, so -7.2 is
   negated to give "3.3 | - 7.2i"; the debug line prints -7.2 as it is. Negative zero is not below
   0 and takes the plus branch. */
static void print_complex(const char* name, struct complex_number c) {
    printf("Compare complex:\n");
    if (c.i < 0)
        printf("Display: %g | - %gi\n", c.r, -c.i);
    else
        printf("Display: %g | + %gi\n", c.r, c.i);
    printf("Debug: %s { r: %g, i: %g }\n", name, c.r, c.i);
}

int main(void) {
    const struct min_max minmax = {0, 14}, big = {-300, 300}, small = {-3, 3};
    const double x = 3.3, y = 7.2;
    printf("Structure S[i32] => %d will print!\n", 7);
    printf("Compare structures:\n");
    printf("Display: (%lld, %lld)\n", minmax.low, minmax.high);
    printf("Debug: MinMax(%lld, %lld)\n", minmax.low, minmax.high);
    printf("The big range is (%lld, %lld) and the small is (%lld, %lld)\n", big.low, big.high, small.low,
           small.high);
    printf("Compare points:\n");
    /* %g drops trailing zeros, so 7.2 prints as "7.2" where %f would give "7.200000". */
    printf("Display: x: %g, y: %g\n", x, y);
    printf("Debug: Point2D { x: %g, y: %g }\n", x, y);
    /* Two calls of three lines each, after the eight above, make fourteen. */
    print_complex("Complex", (struct complex_number){3.3, 7.2});
    print_complex("Complex", (struct complex_number){3.3, -7.2});
    return 0;
}
