/*
 * Checks the translations in the content folder against each other and against the code that asks
 * for them. The fixture reads the same languages through an asset catalog loader and a package
 * loader, which must agree. English is the reference: the other languages must match its keys and
 * placeholders, and its keys must cover those the content and code use. The last test installs a
 * full localization system and reads the perks' texts through it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/log/logs.hpp"
#include "localization/loaders/asset_catalog_localization_loader.hpp"
#include "localization/loaders/streaming_assets_localization_loader.hpp"
#include "localization/localization_fakes.hpp"
#include "localization/model/localization.hpp"
#include "localization/plurals/pluralization_helper.hpp"
#include "localization/system/default_localization_system.hpp"
#include "pickups/perks/perk_container.hpp"
#include "platform/package/package_files.hpp"
#include "platform/sys/fs.hpp"
#include "platform/sys/json.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/text/cultures.hpp"
#include "support/fresh_localization.hpp"

namespace zarn::localization {
namespace {

const std::string kContent = ZARN_SOURCE_DIR "/content";

// The "{...}" items of a text; "{{" and "}}" are literal braces.
std::set<std::string> Placeholders(const std::string& text) {
    // A set ignores order and repeats, so a translation may move a placeholder or use it twice and
    // still match.
    std::set<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both characters of a doubled brace are skipped, so "{{0}}" gives no placeholder.
        if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            ++i;
        } else if (text[i] == '{') {
            const std::size_t end = text.find('}', i);
            // An opening brace that is never closed ends the scan: "{0} of {1" gives just "{0}".
            if (end == std::string::npos) break;
            // The format part is kept: in "a {0:0.##}" the braces are at 2 and 9, which gives the
            // 8 characters "{0:0.##}". A translation that drops the format therefore differs from
            // its source.
            out.insert(text.substr(i, end - i + 1));
            i = end;
        }
    }
    return out;
}

// Counts delimiters, not filled forms: "a;b" has 2 forms and an empty text has 1. A semicolon used
// as punctuation counts too, so it would make a text look plural.
std::size_t Forms(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1;
}

// Walks the whole tree depth first and appends to out, so a member is found at whatever depth it
// sits. A member with the right name but a value that is not a string is not recorded, though its
// children are still searched.
void CollectMembers(const plat::sys::JsonValue& node, const std::string& name, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == name && it->is_string()) out.push_back(it->get<std::string>());
            CollectMembers(*it, name, out);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) CollectMembers(item, name, out);
    }
}

std::vector<std::string> MembersOf(const std::string& file, const std::string& name) {
    std::vector<std::string> out;
    CollectMembers(plat::sys::parse_json(plat::sys::fs::read_all_text(kContent + "/" + file)), name, out);
    return out;
}

// Every key the shipped content and the code name.
std::vector<std::string> KeysInUse() {
    // These keys are written out by hand; those of currencies and characters come from the config
    // files below, so new entries there are covered without a change here.
    std::vector<std::string> keys = {
        "ui.screen_dasher_selection.dasher_level",
        "ui.screen_dasher_details.level",
        "ui.screen_dasher_details.unlock_requirement",
        "ui.multiplier.title",
        "ui.multiplier.description",
        "ui.multiplier.upgradeText",
        "ui.tooltip.unlocks_at_level",
        "ui.screen_mystery_box_contents.chance",
    };
    for (const std::string& key : MembersOf("catalog/game/configs/currencies.json", "CurrencyLocalizationKey"))
        keys.push_back(key);
    // Taken by value because the name is lowercased in place: "Rook" becomes the key
    // "characters.rook.name".
    for (std::string name : MembersOf("catalog/game/configs/characters.json", "Name")) {
        if (name == "Characters") continue;  // the asset's own name
        // The unsigned char parameter matters: tolower has undefined behaviour for a negative
        // char.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        keys.push_back("characters." + name + ".name");
    }
    return keys;
}

class ShippedTranslationsTest : public ::testing::Test {
protected:
    static plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options;
        options.content_root = kContent;
        return options;
    }

    // Members are built in this order, so the harness has its content root before the loaders
    // exist, and it is destroyed after them.
    plat::testing::EngineHarness _harness{Options()};
    AssetCatalogLocalizationLoader _catalog{common::Logs::Localization()};
    StreamingAssetsLocalizationLoader _package{common::Logs::Localization(),
                                               plat::PackageFiles(kContent + "/package").scoped("localization")};
};

TEST_F(ShippedTranslationsTest, BothLoadersReadTheSameLanguages) {
    const std::vector<plat::Culture> cultures = _catalog.LoadCultures();
    std::vector<std::string> names;
    for (const plat::Culture& c : cultures) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ar", "en", "ru"})) << "by display name";
    // Compares whole vectors, so the order must agree as well as the languages.
    EXPECT_EQ(_package.LoadCultures(), cultures);

    auto read = _package.LoadTranslationAsync(plat::text::find_culture("ar"), {});
    // The harness drives the asynchronous read to its end; the result may be taken only after
    // that, hence the fatal assertion.
    ASSERT_TRUE(_harness.complete(read));
    const Translations arabic = std::move(read).result();
    EXPECT_EQ(arabic, _catalog.LoadTranslation(plat::text::find_culture("ar")));
    for (const plat::Culture& c : cultures)
        EXPECT_EQ(_catalog.LoadTranslation(c), _package.LoadTranslation(c)) << c.name;
}

TEST_F(ShippedTranslationsTest, EveryLanguageHasTheEnglishKeysFormsAndPlaceholders) {
    const Translations english = _package.LoadTranslation(plat::text::find_culture("en"));
    std::size_t plurals = 0;
    // English is checked against itself too, which holds its own plural texts to exactly two
    // forms.
    for (const plat::Culture& culture : _package.LoadCultures()) {
        SCOPED_TRACE(culture.name);
        const Translations texts = _package.LoadTranslation(culture);
        const std::size_t forms = static_cast<std::size_t>(PluralizationHelper::Get(culture)->PluralForms());
        std::vector<std::string> keys, english_keys;
        for (const auto& [key, text] : texts) keys.push_back(key);
        for (const auto& [key, text] : english) english_keys.push_back(key);
        EXPECT_EQ(keys, english_keys);
        for (const auto& [key, source] : english) {
            const auto it = texts.find(key);
            // The key lists compared above have already reported a missing key.
            if (it == texts.end()) continue;
            EXPECT_EQ(Placeholders(it->second), Placeholders(source)) << key;
            // English decides which texts are plural. Such a text then needs as many forms as the
            // language's rule has: 2 in English, 3 in Russian, 6 in Arabic.
            if (Forms(source) > 1) {
                // Counted in the English pass alone, so a plural key adds one and not one per
                // language.
                plurals += culture.name == "en" ? 1 : 0;
                EXPECT_EQ(Forms(it->second), forms) << key << ": " << it->second;
            }
        }
    }
    // Without a plural text the check on forms would pass without having compared anything.
    EXPECT_GE(plurals, 1u) << "at least one plural text";

    const Translations arabic = _package.LoadTranslation(plat::text::find_culture("ar"));
    EXPECT_TRUE(std::any_of(arabic.begin(), arabic.end(),
                            [](const auto& entry) { return entry.second.find("{0:0.##}") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(arabic.begin(), arabic.end(),
                            [](const auto& entry) { return entry.second.find("{0}") != std::string::npos; }));
}

TEST_F(ShippedTranslationsTest, EveryKeyInUseHasAnEnglishText) {
    const Translations english = _catalog.LoadTranslation(plat::text::find_culture("en"));
    const std::vector<std::string> keys = KeysInUse();
    // A lower bound for eight written keys, five currencies and four characters. If a JSON member
    // were renamed, MembersOf would find nothing and the loop below would pass on too few keys.
    EXPECT_GE(keys.size(), 8u + 5u + 4u);
    for (const std::string& key : keys) EXPECT_TRUE(english.contains(key)) << key;
}

TEST_F(ShippedTranslationsTest, ThePerksReadTheirEnglishTextsOnceEnglishIsLoaded) {
    // Localization is reached through static calls, so its state is shared by the process; this
    // comes before the first Title() so that the "null" check does not depend on tests run
    // earlier.
    const zarn::testing::FreshLocalization fresh;
    const auto& perks = tubeway2::PerkContainer::Perks();
    ASSERT_EQ(perks.size(), 9u);
    for (const auto& [tag, perk] : perks) EXPECT_EQ(perk->Title(), "null") << "before start-up installs the system";

    Localization::Initialize(std::make_shared<DefaultLocalizationSystem>(
        common::Logs::Localization(), std::make_unique<AssetCatalogLocalizationLoader>(common::Logs::Localization()),
        DefaultLocalizationSystem::FontLoaders{}, std::make_unique<testing::FakePreferences>(), u';'));
    Localization::Load(&plat::text::find_culture("en"));
    // Holds the texts, not the keys, so a perk that shows its key or a missing-key message is not
    // found in it.
    std::set<std::string> english;
    for (const auto& [key, text] : _catalog.LoadTranslation(plat::text::find_culture("en"))) english.insert(text);
    std::size_t upgrades = 0;
    for (const auto& [tag, perk] : perks) {
        SCOPED_TRACE(perk->ToString());
        std::vector<std::string> texts = {perk->Title(), perk->Description()};
        if (const auto upgrade = perk->UpgradeElement()) texts.push_back(*upgrade);
        // Adds 1 for a perk with an upgrade text and 0 for one without, as title and description
        // are the other two.
        upgrades += texts.size() - 2;
        for (const std::string& text : texts) {
            EXPECT_TRUE(english.contains(text)) << text;
            // Searching backwards from position 0 tests the prefix alone: a text that starts with
            // "perks." is a key that was never looked up.
            EXPECT_EQ(text.rfind("perks.", 0), std::string::npos) << text;
        }
        EXPECT_NE(perk->Title(), perk->Description());
    }
    EXPECT_EQ(upgrades, 6u) << "the six upgradable perks name their upgrade";
}

}  // namespace
}  // namespace zarn::localization
