#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/settings/settings_fields.hpp"
#include "platform/base/type_name.hpp"

namespace zarn::common {

// What the settings library needs of one settings class, without knowing the class: readers,
// serializers and the manager's cache work on this.
struct SettingsClass {
    const std::type_info* Type = nullptr;
    std::string Id;        // the file name's stem
    std::string FullName;  // for messages
    std::function<std::shared_ptr<void>()> MakeDefault;
    // Malformed JSON gives null and the parser's message in `syntaxError`; a value that does not
    // fit its member throws.
    std::function<std::shared_ptr<void>(std::string_view json, std::string& syntaxError)> Deserialize;
    std::function<std::string(const void* instance)> Serialize;
    // The class's own MergeSettings, else the member-by-member merge.
    std::function<void(void* target, const void* read)> Merge;
};

namespace detail {
std::shared_ptr<void> DeserializeSettings(std::string_view json, std::string& syntaxError,
                                          const std::function<std::shared_ptr<void>(plat::sys::JsonReader&)>& read);
std::string SimpleName(std::string_view qualified);
}  // namespace detail

template <SettingsClassType T>
const SettingsClass& SettingsClassOf() {
    static const SettingsClass info = [] {
        SettingsClass c;
        c.Type = &typeid(T);
        c.FullName = std::string(plat::type_name<T>());
        const std::string_view id = T::SettingsId;
        c.Id = id.empty() ? detail::SimpleName(c.FullName) : std::string(id);
        c.MakeDefault = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        c.Deserialize = [](std::string_view json, std::string& syntaxError) {
            return detail::DeserializeSettings(json, syntaxError, [](plat::sys::JsonReader& r) {
                auto value = std::make_shared<T>();
                SettingsFields<T>::Read(r, *value);
                return std::static_pointer_cast<void>(value);
            });
        };
        c.Serialize = [](const void* instance) {
            plat::sys::JsonWriter w(plat::sys::JsonWriter::Style::Indented);
            SettingsFields<T>::Write(w, *static_cast<const T*>(instance));
            return w.take();
        };
        c.Merge = [](void* target, const void* read) {
            T& t = *static_cast<T*>(target);
            const T& r = *static_cast<const T*>(read);
            if constexpr (requires { t.MergeSettings(r); }) t.MergeSettings(r);
            else SettingsFields<T>::MergeDefault(t, r);
        };
        return c;
    }();
    return info;
}

}  // namespace zarn::common
