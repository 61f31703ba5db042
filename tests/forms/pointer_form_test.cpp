// Pointers under `p`.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/forms/forms_fixtures.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using form_tests::calls;
using form_tests::check;
using form_tests::show;
using Calls = std::vector<std::string>;

// The expected text, from the address's integer value through the C library.
std::string hex_address(const volatile void* p) {
    // "0x", at most 16 digits for a 64-bit address and the terminator make 19 characters, so 32 is
    // enough.
    char text[32];
    // `%llx` reads an unsigned long long, and uintptr_t may be another type, hence the second
    // cast.
    std::snprintf(text, sizeof text, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(p)));
    return text;
}

TEST(PointerForm, AddressesInLowerCaseHexadecimal) {
    const int value = 0;
    const int* p = &value;
    const void* v = &value;
    void* mutable_v = const_cast<int*>(&value);
    const char* text = "abc";
    const double* null_double = nullptr;
    // A made-up address that is only printed, never dereferenced, so its expected text can be a
    // literal. The value needs 40 bits, so the braces reject it at compile time where uintptr_t
    // has 32.
    const auto fixed = reinterpret_cast<const void*>(std::uintptr_t{0xABCDEF0123});
    // Width counts the prefix: in `{:016p}` the 2 characters of "0x" and 10 digits leave room for
    // 4 zeros, which go after the prefix.
    check({
        {__LINE__, show("{:p}"_fmt, p), hex_address(p)},
        {__LINE__, show("{:p}"_fmt, v), hex_address(v)},
        {__LINE__, show("{:p}"_fmt, mutable_v), hex_address(v)},
        {__LINE__, show("{:p}"_fmt, text), hex_address(text)},
        {__LINE__, show("{:p}"_fmt, fixed), "0xabcdef0123"},
        {__LINE__, show("{:p}"_fmt, null_double), "0x0"},
        {__LINE__, show("{:p}"_fmt, nullptr), "0x0"},
        {__LINE__, show("[{:6p}]"_fmt, nullptr), "[   0x0]"},
        {__LINE__, show("[{:<6p}]"_fmt, nullptr), "[0x0   ]"},
        {__LINE__, show("{:016p}"_fmt, fixed), "0x0000abcdef0123"},
    });
}

TEST(PointerForm, OneWriteWithoutOptions) { EXPECT_EQ(calls("{:p}"_fmt, nullptr), (Calls{"0x0"})); }

}  // namespace
}  // namespace pexora
