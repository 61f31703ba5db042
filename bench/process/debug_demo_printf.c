/* The debug demo's four lines from plain C with printf: the yardstick for the `main` program. */

#include <stdio.h>

int main(void) {
    const char* names[] = {"Wendrax", "Ebrazel", "actor's"};
    printf("%d months in a year.\n", 12);
    printf("\"%s\" \"%s\" is the \"%s\" name.\n", names[1], names[0], names[2]);
    printf("Now Structure(%d) will print!\n", 3);
    printf("Now Deep(Structure(%d)) will print!\n", 7);
    return 0;
}
