#pragma once

#include <string>
#include <vector>

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace plat::audio {

// One event of a bank: what plays, on which bus, and for how long.
struct AudioEventDescription {
    std::string guid;     // 32 hex digits
    std::string name;     // "event:/..."
    std::string bus;      // path of the bus it plays on
    float length = 0.0f;  // seconds of a one-shot; ignored when looping
    bool looping = false;
    float fade_out = 0.0f;  // seconds a stop with fade-out takes

    static void reflect(TypeBuilder<AudioEventDescription>& t);
};

struct AudioBankDescription {
    std::string name;
    std::vector<AudioEventDescription> events;

    static void reflect(TypeBuilder<AudioBankDescription>& t);
};

// What the middleware project holds: its buses by path ("bus:/" is always there) and its banks.
class AudioBankCatalog final : public Asset {
public:
    std::vector<std::string> buses;
    std::vector<AudioBankDescription> banks;
    // Loaded with the catalogue and kept, as the middleware's master banks are.
    std::vector<std::string> startup_banks;

    const AudioBankDescription* find_bank(const std::string& name) const;
    // The problems of the catalogue: bad or repeated GUIDs and bank names, buses not listed,
    // bus paths not under "bus:/", negative lengths and fade times. Empty when usable.
    std::vector<std::string> problems() const;

    static void reflect(TypeBuilder<AudioBankCatalog>& t);
};

}  // namespace plat::audio
