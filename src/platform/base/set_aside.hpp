#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/time.hpp"

namespace plat {

// Where a stored file that cannot be read goes, so that it never replaces an earlier one: the
// first free name of "<first>", "<first>.1" ... "<first>.<copies - 1>", and once all are taken
// over the oldest (by write time), so that the newest `copies` are kept. A free name that
// cannot be moved to (a folder in the way) costs no copy: the oldest is then replaced only when
// no move to a free name failed.
struct SetAsidePlaces {
    // Whether something is at the name, and when a taken name was last written.
    std::function<bool(const std::string& name)> taken;
    std::function<UtcTime(const std::string& name)> written;
    // Moves the unreadable file to the name, first removing the old copy there when asked.
    // Throws when that fails.
    std::function<void(const std::string& name, bool over_old_copy)> move_to;
};

// first for index 0, then first + "." + index.
std::string set_aside_name(std::string_view first, int index);

// The name the file was moved to; nullopt when it could not be, the last try then in failure as
// "'<name>': <reason>".
std::optional<std::string> set_aside(std::string_view first, int copies, const SetAsidePlaces& places,
                                     std::string& failure);

}  // namespace plat
