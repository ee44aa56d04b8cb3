#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/base/errors.hpp"
#include "platform/sys/json_error.hpp"

namespace zarn::common {

// A member of a settings file whose value does not fit it, named by its path of keys
// ("Inner.Depth"), so that the reader can say which file and which key.
class SettingsValueError final : public plat::FormatException {
public:
    SettingsValueError(std::string key, std::string reason)
        : plat::FormatException("the value of \"" + key + "\" does not fit: " + reason),
          _key(std::move(key)),
          _reason(std::move(reason)) {}

    const std::string& Key() const noexcept { return _key; }
    const std::string& Reason() const noexcept { return _reason; }
    std::string_view type_name() const noexcept override { return "zarn::common::SettingsValueError"; }

    // Runs read, the reading of the value at key, naming the key in what does not fit. The
    // syntax is checked before any value is read, so a reader's error here is a value of the
    // wrong kind.
    template <class Read>
    static void Within(std::string_view key, Read&& read) {
        try {
            read();
        } catch (const SettingsValueError& e) {
            throw SettingsValueError(std::string(key) + "." + e.Key(), e.Reason());
        } catch (const plat::sys::JsonSyntaxError& e) {
            throw SettingsValueError(std::string(key), e.what());
        }
    }

private:
    std::string _key;
    std::string _reason;
};

}  // namespace zarn::common
