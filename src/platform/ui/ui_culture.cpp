/*
 * Picks a culture from a small built-in table by comparing whole names, first the device's locale,
 * then its language, and falls back to the invariant culture.
 */
#include "platform/ui/ui_culture.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/engine/engine.hpp"

namespace plat {

namespace {

bool same_name(std::string_view a, std::string_view b) {
    // The size check comes first because std::equal reads as many characters of b as a has; the
    // casts keep tolower off negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const Culture* find(std::string_view name) {
    // Built on the first call and kept, so the returned pointers stay valid.
    static const std::array<Culture, 2> cultures = [] {
        Culture en{"en", "eng", "English"};
        Culture de{"de", "deu", "German"};
        de.group_separator = ".";
        de.decimal_separator = ",";
        return std::array<Culture, 2>{en, de};
    }();
    for (const Culture& c : cultures)
        if (same_name(c.name, name)) return &c;
    return nullptr;
}

}  // namespace

const Culture& ui_culture(const DeviceInfo& device) {
    if (const Culture* c = find(device.locale_identifier)) return *c;
    // A locale such as "de-AT" is not equal to "de", so the language code decides there.
    if (const Culture* c = find(device.language_code)) return *c;
    return Culture::invariant();
}

const Culture& current_ui_culture() {
    Engine* engine = Engine::try_current();
    return engine ? ui_culture(engine->device()) : Culture::invariant();
}

}  // namespace plat
