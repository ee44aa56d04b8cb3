/*
 * Declares the audio registration function, with the registry only forward-declared.
 */
#pragma once

namespace plat {
class TypeRegistry;
}

namespace plat::audio {

void register_audio_types(TypeRegistry& registry);

}  // namespace plat::audio
