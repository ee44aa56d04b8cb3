#pragma once

namespace plat {

class TypeRegistry;

// The timeline module's types: assets, tracks, markers, the director and the signal receiver.
void register_timeline_types(TypeRegistry& registry);

}  // namespace plat
