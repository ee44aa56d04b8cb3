#pragma once

namespace plat::audio {

// A one-shot plays for its length, a loop until stopped; a stop with fade-out passes through
// Stopping for the event's fade time. An instance made and not yet started is Stopped.
enum class PlaybackState { Playing, Stopping, Stopped };

enum class StopMode { AllowFadeOut, Immediate };

}  // namespace plat::audio
