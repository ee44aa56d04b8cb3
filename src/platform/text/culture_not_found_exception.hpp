#pragma once

#include <string>
#include <string_view>

#include "platform/base/errors.hpp"

namespace plat::text {

// A culture name that is not one of the listed cultures.
class CultureNotFoundException : public ArgumentException {
public:
    explicit CultureNotFoundException(std::string_view name);
    const std::string& culture_name() const noexcept { return name_; }
    std::string_view type_name() const noexcept override { return "plat::text::CultureNotFoundException"; }

private:
    std::string name_;
};

}  // namespace plat::text
