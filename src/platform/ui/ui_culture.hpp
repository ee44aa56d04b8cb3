#pragma once

#include "platform/base/culture.hpp"

namespace plat {

struct DeviceInfo;

// The culture UI texts format numbers with: the one of the device's locale identifier, else
// of its language code, else the invariant culture. Names match ignoring case. Only a few
// cultures are known here: "en" and "de" (which groups digits with ".").
const Culture& ui_culture(const DeviceInfo& device);
// Of the current engine's device; the invariant culture without an engine.
const Culture& current_ui_culture();

}  // namespace plat
