// Includes a header of the library's source tree that a consumer must not be able to reach.
#include UNREACHABLE_HEADER
