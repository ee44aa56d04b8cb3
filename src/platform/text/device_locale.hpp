#pragma once

#include <optional>
#include <string>

#include "platform/base/culture.hpp"
#include "platform/engine/services.hpp"

// The device's locale as the engine's device facts give it. Headless runs read no environment
// variable, so a run gives the same answers on every machine.
namespace plat::text {

// The locale identifier ("en-US", "ar_EG") without an encoding or modifier ("ar_EG.UTF-8" gives
// "ar_EG"); nothing when the fact is empty.
std::optional<std::string> locale_identifier(const DeviceInfo& device);
// The bare language code ("en"), stripped the same way; nothing when empty.
std::optional<std::string> language_code(const DeviceInfo& device);

// The same of the current engine's device. InvalidOperationException without an engine.
std::optional<std::string> device_locale_identifier();
std::optional<std::string> device_language_code();

// The listed culture of the device: its locale identifier, else its language code; the
// invariant culture when neither names one (or there is no engine).
const Culture& culture_of(const DeviceInfo& device);
const Culture& current_culture();

}  // namespace plat::text
