/*
 * Tries the candidate names in index order and takes the first free one that accepts the move,
 * noting along the way which taken name is oldest. All storage access goes through the callbacks
 * in places, and failure doubles as the record of whether a free name refused the move.
 */
#include "platform/base/set_aside.hpp"

#include <exception>

namespace plat {

std::string set_aside_name(std::string_view first, int index) {
    return index == 0 ? std::string(first) : std::string(first) + "." + std::to_string(index);
}

std::optional<std::string> set_aside(std::string_view first, int copies, const SetAsidePlaces& places,
                                     std::string& failure) {
    const auto try_move = [&](const std::string& name, bool over_old_copy) {
        try {
            places.move_to(name, over_old_copy);
            return true;
        } catch (const std::exception& e) {
            failure = "'" + name + "': " + e.what();
            return false;
        }
    };
    failure.clear();
    std::optional<int> oldest;
    UtcTime oldest_written{};
    for (int i = 0; i < copies; ++i) {
        const std::string name = set_aside_name(first, i);
        if (!places.taken(name)) {
            // failure keeps the message of an earlier refused name even when this move succeeds,
            // so callers must judge by the returned name.
            if (try_move(name, false)) return name;
            continue;
        }
        const UtcTime written = places.written(name);
        // On equal times the lower index is kept.
        if (!oldest || written < oldest_written) {
            oldest = i;
            oldest_written = written;
        }
    }
    // Every name holds a copy: the oldest makes room. Only then, so a free name in the way never
    // costs a copy.
    if (!failure.empty() || !oldest) return std::nullopt;
    std::string name = set_aside_name(first, *oldest);
    if (!try_move(name, true)) return std::nullopt;
    return name;
}

}  // namespace plat
