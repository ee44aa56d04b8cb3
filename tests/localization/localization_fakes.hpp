#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "localization/fonts/i_font_loader.hpp"
#include "localization/model/i_localization_loader.hpp"
#include "localization/model/localization.hpp"
#include "localization/preferences/i_localization_preferences.hpp"
#include "platform/base/errors.hpp"
#include "platform/text/cultures.hpp"

namespace zarn::localization::testing {

// Translations in memory, counting the reads; a culture named in Failing fails to read.
class FakeLoader final : public ILocalizationLoader {
public:
    std::vector<plat::Culture> Cultures;
    std::map<std::string, Translations> Texts;  // by culture name
    // Checked on each read, so a test can add or remove a name between loads.
    std::set<std::string> Failing;
    int CultureReads = 0;
    int TranslationReads = 0;

    FakeLoader(std::initializer_list<const char*> cultures) {
        for (const char* name : cultures) {
            Cultures.push_back(plat::text::find_culture(name));
            // "en" gets greeting = "hello in en". The key is the name as passed, while reads look
            // up culture.name, so names have to be spelled the way find_culture returns them.
            Texts[name] = {{"greeting", std::string("hello in ") + name}};
        }
    }

    plat::async::Task<std::vector<plat::Culture>> LoadCulturesAsync(plat::async::CancellationToken) override {
        return plat::async::from_result(LoadCultures());
    }
    std::vector<plat::Culture> LoadCultures() override {
        ++CultureReads;
        return Cultures;
    }
    plat::async::Task<Translations> LoadTranslationAsync(const plat::Culture& culture,
                                                         plat::async::CancellationToken) override {
        try {
            return plat::async::from_result(LoadTranslation(culture));
        } catch (...) {
            // Hands the error over inside the task, so the caller meets it on awaiting, not at the
            // call.
            return plat::async::from_exception<Translations>(std::current_exception());
        }
    }
    Translations LoadTranslation(const plat::Culture& culture) override {
        // Counted before the failure check, so failed reads are included.
        ++TranslationReads;
        if (Failing.contains(culture.name)) throw plat::FileNotFoundException("localization_strings_" + culture.name);
        // Throws std::out_of_range for a culture that has no entry in Texts.
        return Texts.at(culture.name);
    }
};

// Remembers what it is told; GetCulture answers Stored.
class FakePreferences final : public ILocalizationPreferences {
public:
    // Not owned: the culture it points to has to outlive its use. SetCulture does not change it,
    // so a write never alters what GetCulture answers.
    const plat::Culture* Stored = nullptr;
    std::vector<std::string> Writes;  // culture names, "" for none

    const plat::Culture* GetCulture() override { return Stored; }
    plat::async::Task<> SetCultureAsync(const plat::Culture* culture, plat::async::CancellationToken) override {
        SetCulture(culture);
        return plat::async::completed();
    }
    void SetCulture(const plat::Culture* culture) override { Writes.push_back(culture ? culture->name : ""); }
};

// Writes "<name>:<culture loaded>@<facade's current culture>" into a shared journal for each
// call; an asynchronous load stays open until Finish when Hold is set.
class RecordingFontLoader final : public IFontLoader {
public:
    RecordingFontLoader(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : _name(std::move(name)), _journal(std::move(journal)) {}

    // Read at each asynchronous call; clearing it later does not complete tasks already held.
    bool Hold = false;
    void Finish() {
        // The try form does not throw if a task has already been completed.
        for (auto& pending : _pending) pending.try_set_result();
        _pending.clear();
    }

    plat::async::Task<> LoadFontsAsync(const plat::Culture& culture, plat::async::CancellationToken) override {
        // Recorded when the load starts, so a held load is in the journal before Finish.
        Record("async " + culture.name);
        if (!Hold) return plat::async::completed();
        _pending.emplace_back();
        return _pending.back().task();
    }
    void LoadFonts(const plat::Culture& culture) override { Record("sync " + culture.name); }
    void Unload() override { _journal->push_back(_name + ":unload"); }

private:
    void Record(const std::string& what) {
        // Shows whether fonts load before or after the culture switches: "fonts:sync ar@en" means
        // the facade still had English while Arabic fonts loaded.
        const auto current = Localization::CurrentCulture();
        _journal->push_back(_name + ":" + what + "@" + (current ? current->name : "none"));
    }

    std::string _name;
    std::shared_ptr<std::vector<std::string>> _journal;
    std::vector<plat::async::TaskCompletionSource<>> _pending;
};

// Counts its notices; throws the given error on each when set.
class CountingListener final : public ILocalizationListener {
public:
    int Notices = 0;
    std::function<void()> Fail;
    void OnLocalizationChanged() override {
        // Counted before Fail runs, so a notice that throws still counts.
        ++Notices;
        if (Fail) Fail();
    }
};

}  // namespace zarn::localization::testing
