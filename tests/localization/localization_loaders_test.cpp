/*
 * Runs one set of loader checks over both kinds of source, catalog and package, and over both
 * calling forms, blocking and task-based. A test puts named texts into the current source, asks
 * that source for a loader, and calls it through helpers that hide the calling form and let
 * failures out as exceptions. The captured log is checked beside the results, because the loaders
 * report their failures and odd input there. Source and log are replaced or cleared together, so a
 * count of warnings covers just the current case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json/parse_exception.hpp"
#include "localization/loader_sources.hpp"
#include "platform/base/errors.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/text/cultures.hpp"

namespace zarn::localization {
namespace {

using testing::CatalogSource;
using testing::LoaderSource;
using testing::PackageSource;

// Keeps the order of the input, so comparing the result with a list of names also checks the
// sorting.
std::vector<std::string> Names(const std::vector<plat::Culture>& cultures) {
    std::vector<std::string> out;
    for (const plat::Culture& c : cultures) out.push_back(c.name);
    return out;
}

enum class Mode { Sync, Async };

class LoaderTest : public ::testing::TestWithParam<std::tuple<const char*, Mode>> {
protected:
    void SetUp() override { Fresh(); }

    // A new, empty source (one engine at a time: the old one goes first).
    void Fresh() {
        // Assigning a new source straight away would build it while the old one still lived, since
        // the right-hand side is evaluated before the old object is released.
        _source.reset();
        // The parameter is a plain character pointer. Making a string of it compares the letters
        // and not the addresses.
        if (std::string(std::get<0>(GetParam())) == "catalog") _source = std::make_unique<CatalogSource>();
        else _source = std::make_unique<PackageSource>();
        // Cleared last, so anything logged while the old source went and the new one was built is
        // not counted.
        _log.clear();
    }

    bool Async() const { return std::get<1>(GetParam()) == Mode::Async; }

    // The loader's answer, or its failure rethrown, whichever form the test runs.
    std::vector<plat::Culture> Cultures(ILocalizationLoader& loader) {
        if (!Async()) return loader.LoadCultures();
        auto task = loader.LoadCulturesAsync({});
        // Plays the source's harness until the task is done. Taking the result then either hands
        // over the list or throws what the load failed with, which lets the tests use the same
        // throw checks for both forms.
        EXPECT_TRUE(_source->Harness().complete(task));
        return std::move(task).result();
    }
    Translations Translation(ILocalizationLoader& loader, const plat::Culture& culture) {
        if (!Async()) return loader.LoadTranslation(culture);
        auto task = loader.LoadTranslationAsync(culture, {});
        EXPECT_TRUE(_source->Harness().complete(task));
        return std::move(task).result();
    }

    std::unique_ptr<LoaderSource> _source;
    plat::testing::LogCapture _log;
};

TEST_P(LoaderTest, ManifestNamesTheCulturesSortedByDisplayName) {
    // The languages are written out of order and "PT-br" in odd case. They must come back as ar,
    // en, pt-BR, ru, with the culture's own spelling. The unrelated "Extra" value and the null
    // hash must not disturb the reading.
    _source->Put("manifest",
                 R"({"Extra": [1, {"a": null}], "LanguageCodeToHash": {"ru": "h1", "en": "h2", "zh-CHS": "h3",)"
                 R"( "ar": "h4", "PT-br": "h5"}, "OriginalHash": null})");
    auto loader = _source->MakeLoader();
    EXPECT_EQ(Names(Cultures(*loader)), (std::vector<std::string>{"ar", "en", "pt-BR", "ru"}));
    EXPECT_TRUE(_log.contains("Could not parse language 'zh-CHS' from translation file: Culture is not supported"));
    // One unsupported name costs one warning and its own entry. The four other languages still
    // load.
    EXPECT_EQ(_log.count(plat::LogSeverity::Warning), 1u);
}

TEST_P(LoaderTest, NoLanguagesGiveAnEmptyListOnceAndForAll) {
    for (const char* manifest :
         {R"({"LanguageCodeToHash": {}})", "null", R"({"OriginalHash": "x"})", R"({"LanguageCodeToHash": null})"}) {
        SCOPED_TRACE(manifest);
        // Each manifest needs an unused loader and an empty log, or the cached list and the
        // warning of the round before would decide the result.
        Fresh();
        _source->Put("manifest", manifest);
        auto loader = _source->MakeLoader();
        EXPECT_TRUE(Cultures(*loader).empty());
        EXPECT_TRUE(_log.contains("Localization manifest contained no languages"));
        // Cached: a manifest that now names languages is not read again.
        _source->Put("manifest", R"({"LanguageCodeToHash": {"en": ""}})");
        EXPECT_TRUE(Cultures(*loader).empty());
        // Still one after two calls: the second answer comes from the cached list and does not
        // repeat the warning.
        EXPECT_EQ(_log.count(plat::LogSeverity::Warning), 1u);
    }
}

// Unlike an empty list, a failure is not remembered. The same loader object fails first and then
// succeeds once the manifest exists.
TEST_P(LoaderTest, AFailedManifestReadLeavesTheCulturesUnsetAndIsTriedAgain) {
    auto loader = _source->MakeLoader();
    EXPECT_THROW(Cultures(*loader), plat::FileNotFoundException);
    EXPECT_TRUE(_log.contains(_source->NotFoundLine("manifest")));
    EXPECT_TRUE(_log.contains("Error while loading cultures from manifest"));

    _source->Put("manifest", R"({"LanguageCodeToHash": {"en": "x"}})");
    EXPECT_EQ(Names(Cultures(*loader)), (std::vector<std::string>{"en"}));
}

TEST_P(LoaderTest, EveryFailureIsLoggedAndRaised) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture. They get the source as an
        // argument because the one present when the table is built is replaced before they run.
        void (*arrange)(LoaderSource&);
        // Worked out from the source made in SetUp, yet compared with the log of a later one. This
        // holds as long as sources of one kind word their lines and name their files alike.
        std::string line;
    };
    const Case cases[] = {
        {"manifest unreadable", [](LoaderSource& s) { s.PutUnreadable("manifest"); },
         _source->UnreadableLine("manifest")},
        {"manifest not JSON", [](LoaderSource& s) { s.Put("manifest", "{\"LanguageCodeToHash\": "); },
         "Failed deserializing the language manifest (" + _source->SourceOf("manifest") + "), error was "},
        {"manifest languages not an object", [](LoaderSource& s) { s.Put("manifest", R"({"LanguageCodeToHash": 3})"); },
         "Failed deserializing the language manifest (" + _source->SourceOf("manifest") + "), error was "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.arrange(*_source);
        auto loader = _source->MakeLoader();
        // The exception type is left open here, as the cases fail in different ways. The log lines
        // below tell them apart.
        EXPECT_ANY_THROW(Cultures(*loader));
        EXPECT_TRUE(_log.contains(c.line)) << c.line;
        EXPECT_TRUE(_log.contains("Error while loading cultures from manifest"));
    }
}

TEST_P(LoaderTest, TranslationsAreReadAnewIntoNewMaps) {
    // The text is stored under the lower-case name although the culture is called "pt-BR".
    // "ui.title" appears twice and the later value, "Corra", wins. The plural text comes back
    // whole, with its delimiter still inside.
    _source->Put("pt-br", R"({"ui.title": "Corrida", "ui.coins": "{0} moeda;{0} moedas", "ui.title": "Corra"})");
    auto loader = _source->MakeLoader();
    const plat::Culture& portuguese = plat::text::find_culture("pt-BR");
    Translations first = Translation(*loader, portuguese);
    EXPECT_EQ(first, (Translations{{"ui.coins", "{0} moeda;{0} moedas"}, {"ui.title", "Corra"}}));

    first["ui.title"] = "changed";
    const Translations second = Translation(*loader, portuguese);
    EXPECT_EQ(second.at("ui.title"), "Corra") << "a second load decodes the file again into a map of its own";
}

TEST_P(LoaderTest, ATranslationThatIsNotAFlatObjectOfTextsFailsDecoding) {
    auto loader = _source->MakeLoader();
    const plat::Culture& english = plat::text::find_culture("en");
    // In turn: an array, a bare text, a number as value, a nested object and a text that breaks
    // off. One loader serves all five, which works because translations are not cached.
    for (const char* text : {"[\"a\"]", "\"text\"", R"({"key": 3})", R"({"key": {"nested": "x"}})", "{"}) {
        SCOPED_TRACE(text);
        _log.clear();
        _source->Put("en", text);
        const std::string named = "Failed deserializing the translation of en (" + _source->SourceOf("en") + ")";
        try {
            Translation(*loader, english);
            // Reached when nothing was thrown. An exception of another type passes the catch below
            // and fails the test as well.
            ADD_FAILURE() << "decoded";
        } catch (const common::ParseException& e) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // test for a prefix. The byte number after it is left open.
            EXPECT_EQ(e.message().rfind(named + ": Invalid JSON at byte ", 0), 0u)
                << "the error a start-up failure reports names the file and the language: " << e.message();
        }
        // The log and the exception share the beginning but go on differently: ", error was "
        // here, ": Invalid JSON at byte " there.
        EXPECT_TRUE(_log.contains(named + ", error was "));
    }
}

TEST_P(LoaderTest, MissingOrUnreadableTranslationsAndUnlistedCultures) {
    auto loader = _source->MakeLoader();
    EXPECT_THROW(Translation(*loader, plat::text::find_culture("ru")), plat::FileNotFoundException);
    EXPECT_TRUE(_log.contains(_source->NotFoundLine("ru")));

    _source->PutUnreadable("ar");
    EXPECT_ANY_THROW(Translation(*loader, plat::text::find_culture("ar")));
    EXPECT_TRUE(_log.contains(_source->UnreadableLine("ar")));

    // A culture record that is not one of the listed cultures never becomes a key or a path.
    plat::Culture forged;
    // Filled in by hand, since a lookup by name would not yield such a record.
    forged.name = "../../secret";
    _log.clear();
    EXPECT_THROW(Translation(*loader, forged), plat::ArgumentException);
    EXPECT_TRUE(_log.contains("Error loading translation for: ../../secret"));
    // No line may mention a file made from the name, which shows that the refusal comes before a
    // path is put together.
    EXPECT_FALSE(_log.contains("secret.json"));
}

// Two sources times two modes give four runs of every test above, named for example
// "catalog_sync". The names must differ from one another, as the framework refuses duplicates.
INSTANTIATE_TEST_SUITE_P(BothLoaders, LoaderTest,
                         ::testing::Combine(::testing::Values("catalog", "package"),
                                            ::testing::Values(Mode::Sync, Mode::Async)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == Mode::Sync ? "_sync" : "_async");
                         });

}  // namespace
}  // namespace zarn::localization
