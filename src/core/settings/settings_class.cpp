#include "core/settings/settings_class.hpp"

#include "platform/sys/json_error.hpp"

namespace zarn::common::detail {

std::shared_ptr<void> DeserializeSettings(std::string_view json, std::string& syntaxError,
                                          const std::function<std::shared_ptr<void>(plat::sys::JsonReader&)>& read) {
    // Syntax first, so a malformed file is told apart from a value that does not fit.
    try {
        plat::sys::JsonReader check(json);
        check.skip_value();
        check.read_end_of_document();
    } catch (const plat::sys::JsonSyntaxError& e) {
        syntaxError = e.what();
        return nullptr;
    }
    plat::sys::JsonReader reader(json);
    return read(reader);
}

std::string SimpleName(std::string_view qualified) {
    const auto at = qualified.rfind("::");
    return std::string(at == std::string_view::npos ? qualified : qualified.substr(at + 2));
}

}  // namespace zarn::common::detail
