/*
 * Turns the device's locale facts into cultures: a fact is stripped of its suffix, its '_' becomes
 * '-', and the result is looked up in the culture list.
 */
#include "platform/text/device_locale.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/text/cultures.hpp"

namespace plat::text {
namespace {

std::optional<std::string> stripped(const std::string& fact) {
    // With neither sign present the search gives npos and the whole fact is kept; "de_DE@euro"
    // gives "de_DE".
    std::string value = fact.substr(0, fact.find_first_of(".@"));
    if (value.empty()) return std::nullopt;
    return value;
}

const Culture* listed(const std::optional<std::string>& identifier) {
    // An empty name would find the invariant culture, so a missing locale identifier has to stop
    // here for culture_of to go on to the language code.
    if (!identifier) return nullptr;
    std::string name = *identifier;
    std::replace(name.begin(), name.end(), '_', '-');
    return try_find_culture(name);
}

}  // namespace

std::optional<std::string> locale_identifier(const DeviceInfo& device) { return stripped(device.locale_identifier); }

std::optional<std::string> language_code(const DeviceInfo& device) { return stripped(device.language_code); }

std::optional<std::string> device_locale_identifier() { return locale_identifier(Engine::current().device()); }

std::optional<std::string> device_language_code() { return language_code(Engine::current().device()); }

const Culture& culture_of(const DeviceInfo& device) {
    if (const Culture* c = listed(locale_identifier(device))) return *c;
    if (const Culture* c = listed(language_code(device))) return *c;
    return Culture::invariant();
}

const Culture& current_culture() {
    Engine* engine = Engine::try_current();
    return engine ? culture_of(engine->device()) : Culture::invariant();
}

}  // namespace plat::text
