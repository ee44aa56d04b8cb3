/*
 * Describes the bank catalogue to the type registry and checks its content. The check walks buses,
 * then banks with their events, then start-up banks, because each step tests names against the
 * sets gathered before it. It collects all problems rather than ending at the first.
 */
#include "platform/audio/bank_catalog.hpp"

#include <set>

#include "platform/audio/audio_guid.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat::audio {

void AudioEventDescription::reflect(TypeBuilder<AudioEventDescription>& t) {
    t.field("guid", &AudioEventDescription::guid)
        .field("name", &AudioEventDescription::name)
        .field("bus", &AudioEventDescription::bus)
        .field("length", &AudioEventDescription::length)
        .field("looping", &AudioEventDescription::looping)
        .field("fadeOut", &AudioEventDescription::fade_out);
}

void AudioBankDescription::reflect(TypeBuilder<AudioBankDescription>& t) {
    t.field("name", &AudioBankDescription::name).field("events", &AudioBankDescription::events);
}

void AudioBankCatalog::reflect(TypeBuilder<AudioBankCatalog>& t) {
    t.field("buses", &AudioBankCatalog::buses)
        .field("banks", &AudioBankCatalog::banks)
        .field("startupBanks", &AudioBankCatalog::startup_banks);
}

const AudioBankDescription* AudioBankCatalog::find_bank(const std::string& name) const {
    // A linear search returning the first match. The pointer refers into the banks vector, so
    // changing that vector can invalidate it.
    for (const AudioBankDescription& bank : banks)
        if (bank.name == name) return &bank;
    return nullptr;
}

std::vector<std::string> AudioBankCatalog::problems() const {
    std::vector<std::string> out;
    // The root is known from the start, so events may play on it unlisted.
    std::set<std::string> bus_paths{"bus:/"};
    for (const std::string& path : buses) {
        // "bus:/sfx" passes, while "sfx", "bus:/" and "bus:/sfx/" do not. A rejected path is not
        // added to the set, so events naming it are reported as well.
        if (path.rfind("bus:/", 0) != 0 || path.size() <= 5 || path.back() == '/')
            out.push_back("bus '" + path + "' is not a path under \"bus:/\"");
        else if (!bus_paths.insert(path).second) out.push_back("bus '" + path + "' is listed twice");
    }
    std::set<std::string> bank_names;
    // Shared by all banks, since create_instance searches by GUID alone and would only ever find
    // one of two equal events. Parsed values are compared, so differing dashes do not hide a
    // repeat.
    std::set<Guid> guids;
    for (const AudioBankDescription& bank : banks) {
        if (bank.name.empty()) out.push_back("a bank has no name");
        else if (!bank_names.insert(bank.name).second) out.push_back("bank '" + bank.name + "' is listed twice");
        for (const AudioEventDescription& e : bank.events) {
            const std::string where = "event '" + e.name + "' of bank '" + bank.name + "'";
            const std::optional<Guid> guid = parse_guid(e.guid);
            if (!guid || *guid == Guid{}) out.push_back(where + " has no valid GUID ('" + e.guid + "')");
            else if (!guids.insert(*guid).second) out.push_back(where + " repeats GUID " + e.guid);
            if (!bus_paths.contains(e.bus)) out.push_back(where + " plays on unknown bus '" + e.bus + "'");
            // Written as a negated comparison so that NaN is reported too.
            if (!(e.length >= 0.0f)) out.push_back(where + " has a negative length");
            if (!(e.fade_out >= 0.0f)) out.push_back(where + " has a negative fade-out time");
        }
    }
    for (const std::string& name : startup_banks)
        if (!bank_names.contains(name)) out.push_back("start-up bank '" + name + "' is not listed");
    return out;
}

}  // namespace plat::audio
