/*
 * Checks that membership tests compare by value, on plain strings and on the member list of a
 * string-backed enum.
 */
#include "core/build/list_extensions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build/android_signing.hpp"

namespace zarn::common {
namespace {

TEST(ListExtensions, ContainsElementComparesByValue) {
    const std::vector<std::string> defines = {"BUILD_STORE", "CLIENT_RELEASE"};
    EXPECT_TRUE(ListExtensions::ContainsElement(defines, std::string("CLIENT_RELEASE")));
    EXPECT_FALSE(ListExtensions::ContainsElement(defines, std::string("client_release")));
    EXPECT_FALSE(ListExtensions::ContainsElement(std::vector<std::string>{}, std::string()));

    // Conversion ignores case, so "Upload" yields the member whose id is "upload".
    EXPECT_TRUE(ListExtensions::ContainsElement(AndroidSigning::All, AndroidSigning::FromString("Upload")));
    // A default-constructed signing is the null value and equals no member.
    EXPECT_FALSE(ListExtensions::ContainsElement(AndroidSigning::All, AndroidSigning{}));
}

}  // namespace
}  // namespace zarn::common
