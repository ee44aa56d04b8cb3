/*
 * Simulates audio playback over one shared state holding banks, buses, instances and the play log.
 * A catalogue fills the banks and buses, load counts decide which banks can give instances, and
 * the audio phase moves those instances forward in time. Each instance carries a copy of its
 * event, so it does not depend on the bank records that a new catalogue replaces. Instances of a
 * bank that is no longer loaded are removed in the audio phase, not at the unload.
 */
#include "platform/audio/audio_middleware.hpp"

#include <set>

#include "platform/assets/asset_catalog.hpp"
#include "platform/audio/bank_catalog.hpp"
#include "platform/audio/middleware_state.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"

namespace plat::audio {

AudioMiddleware& AudioMiddleware::of(Engine& engine) {
    if (AudioMiddleware* m = engine.module<AudioMiddleware>()) return *m;
    // The module is added before its catalogue is read, so a missing or refused catalogue still
    // leaves a working middleware without banks, and later calls return that same one without
    // trying again.
    AudioMiddleware& added = engine.add_module(std::make_unique<AudioMiddleware>());
    if (AssetCatalog* assets = engine.module<AssetCatalog>(); assets && !assets->content_root().empty())
        if (const auto* catalog = assets->load_resource<AudioBankCatalog>(kCatalogResource)) {
            try {
                added.set_catalog(*catalog);
            } catch (const Exception& e) {
                ConsoleSink::instance().write(LogSeverity::Error, "Audio", e.message());
            }
        }
    return added;
}

AudioMiddleware::AudioMiddleware() : state_(std::make_shared<detail::MiddlewareState>()) {
    // The root bus exists even before a catalogue is set.
    state_->buses.emplace("bus:/", detail::BusRecord{});
}

AudioMiddleware::~AudioMiddleware() = default;

void AudioMiddleware::set_catalog(const AudioBankCatalog& catalog) {
    // Checked before anything is changed, so a throw leaves the old banks, buses and counts
    // intact. The GUID parsing below relies on it too: it dereferences the optional without a
    // test.
    const std::vector<std::string> problems = catalog.problems();
    if (!problems.empty()) {
        std::string text = "The audio bank catalogue '" + catalog.name() + "' is not usable:";
        for (const std::string& p : problems) text += "\n - " + p;
        throw ArgumentException(text, "catalog");
    }
    for (auto& [name, bank] : state_->banks)
        while (bank.loads > 0) unload_bank(name);
    // Live instances are not touched here. The next audio phase looks their bank up by name, so
    // one whose bank is loaded again by then plays on with the event data it was created with.
    state_->banks.clear();
    for (const AudioBankDescription& bank : catalog.banks) {
        detail::BankRecord record;
        for (const AudioEventDescription& e : bank.events)
            record.events.push_back({*parse_guid(e.guid), e.name, e.bus, bank.name, e.length, e.looping, e.fade_out});
        state_->banks.emplace(bank.name, std::move(record));
    }
    std::map<std::string, detail::BusRecord, std::less<>> buses;
    buses.emplace("bus:/", detail::BusRecord{});
    for (const std::string& path : catalog.buses) buses.emplace(path, detail::BusRecord{});
    // Paths found in both catalogues take over their old record. Going from "bus:/sfx" to
    // "bus:/music", the root keeps its settings, music starts with defaults and sfx is dropped.
    for (auto& [path, bus] : buses)
        if (const detail::BusRecord* old = state_->find_bus(path)) bus = *old;
    state_->buses = std::move(buses);
    state_->has_catalog = true;
    // Must follow the filling of the banks, as load_bank looks names up there. A name listed twice
    // is counted twice.
    for (const std::string& bank : catalog.startup_banks) load_bank(bank);
}

bool AudioMiddleware::has_catalog() const { return state_->has_catalog; }

bool AudioMiddleware::load_bank(const std::string& name) {
    const auto it = state_->banks.find(name);
    if (it == state_->banks.end()) {
        ConsoleSink::instance().write(LogSeverity::Error, "Audio", "Unknown audio bank '" + name + "'.");
        return false;
    }
    ++it->second.loads;
    return true;
}

bool AudioMiddleware::unload_bank(const std::string& name) {
    const auto it = state_->banks.find(name);
    // The zero test keeps surplus unloads from taking the count below zero, which would upset
    // later loads.
    if (it == state_->banks.end() || it->second.loads == 0) return false;
    --it->second.loads;
    return true;
}

bool AudioMiddleware::bank_loaded(const std::string& name) const {
    const auto it = state_->banks.find(name);
    return it != state_->banks.end() && it->second.loads > 0;
}

EventInstance AudioMiddleware::create_instance(const Guid& event) {
    for (const auto& [name, bank] : state_->banks) {
        // Events of unloaded banks are passed over, so a known GUID still yields an invalid
        // instance until its bank is loaded.
        if (bank.loads == 0) continue;
        for (const detail::EventRecord& e : bank.events) {
            if (e.guid != event) continue;
            const std::uint64_t id = state_->next_id++;
            detail::InstanceRecord record;
            record.event = e;
            state_->instances.emplace(id, std::move(record));
            return EventInstance(state_, id);
        }
    }
    return {};
}

std::optional<Bus> AudioMiddleware::bus(std::string_view path) const {
    // The map's std::less<> comparison allows a lookup by string_view without building a string.
    const auto it = state_->buses.find(path);
    if (it == state_->buses.end()) return std::nullopt;
    return Bus(state_, it->first);
}

const std::vector<PlayLogEntry>& AudioMiddleware::play_log() const { return state_->log; }
void AudioMiddleware::clear_play_log() { state_->log.clear(); }
double AudioMiddleware::time() const { return state_->time; }

std::vector<InstanceInfo> AudioMiddleware::instances() const {
    std::vector<InstanceInfo> out;
    for (const auto& [id, i] : state_->instances)
        out.push_back({id, i.event.guid, i.event.name, i.event.bus, i.state, i.released, i.pitch});
    return out;
}

void AudioMiddleware::on_phase(Phase phase, Engine& engine) {
    if (phase != Phase::Audio) return;
    detail::MiddlewareState& s = *state_;
    const float dt = engine.time().unscaled_delta;
    s.time += dt;
    for (auto it = s.instances.begin(); it != s.instances.end();) {
        detail::InstanceRecord& i = it->second;
        const auto bank = s.banks.find(i.event.bank);
        // Deferring the removal to this point is what lets an unload followed by a load within the
        // same frame keep its instances.
        if (bank == s.banks.end() || bank->second.loads == 0) {
            s.stop(it->first, i, true);
            it = s.instances.erase(it);
            continue;
        }
        if (const Transform* t = i.attached.try_get()) i.position = t->position();
        if (i.state == PlaybackState::Playing && !i.event.looping) {
            i.elapsed += dt;
            // With a length of 0.05 and frames of 0.02 seconds, the event ends in its third audio
            // phase, at 0.06. A length of 0 ends in the first. Looping events never get here and
            // play until stopped.
            if (i.elapsed >= i.event.length) {
                i.state = PlaybackState::Stopped;
                s.write(PlayLogEntry::Kind::Ended, it->first, i);
            }
        } else if (i.state == PlaybackState::Stopping) {
            i.elapsed += dt;
            if (i.elapsed >= i.event.fade_out) {
                i.state = PlaybackState::Stopped;
                s.write(PlayLogEntry::Kind::Ended, it->first, i);
            }
        }
        // Both conditions are needed: a released instance is kept until it has stopped, and a
        // stopped one until it is released. Erasing yields the next iterator, so only the other
        // branch advances.
        if (i.released && i.state == PlaybackState::Stopped) it = s.instances.erase(it);
        else ++it;
    }
}

}  // namespace plat::audio
