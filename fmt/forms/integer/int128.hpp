#pragma once

// The 128-bit integer types of GCC and Clang under names of their own. They are not integral
// types under strict ISO C++ (neither std::integral nor std::make_unsigned know them there), so
// the forms that take them name them directly.

namespace pexora::detail {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 Uint128;

// The largest 64-bit value, where a 128-bit magnitude stops fitting one machine word.
inline constexpr Uint128 max_uint64_as_128 = ~static_cast<unsigned long long>(0);

}  // namespace pexora::detail
