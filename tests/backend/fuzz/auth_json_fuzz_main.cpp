// libFuzzer's entry point for the account library's JSON.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "auth_json_fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zarn::testing::FuzzAuthJson(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
