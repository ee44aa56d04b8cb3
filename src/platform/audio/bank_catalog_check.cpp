/*
 * Tries to load the bank catalogue as the middleware would and turns whatever prevents its use
 * into content problems. A failed load gives one problem carrying the console text, a loaded
 * catalogue one for each entry of its own list.
 */
#include "platform/audio/bank_catalog_check.hpp"

#include <string>

#include "platform/audio/audio_middleware.hpp"
#include "platform/audio/bank_catalog.hpp"
#include "platform/base/console.hpp"

namespace plat::audio {

std::vector<ContentProblem> check_bank_catalog(AssetCatalog& catalog) {
    const std::string file = "resources/" + std::string(AudioMiddleware::kCatalogResource) + ".asset.json";
    std::vector<ContentProblem> problems;
    // A catalogue that does not load says why on the console only.
    ConsoleCapture load;
    const AudioBankCatalog* bank_catalog = catalog.load_resource<AudioBankCatalog>(AudioMiddleware::kCatalogResource);
    if (!bank_catalog) {
        std::string why;
        // Captured lines "a" and "b" become ": a; b". With none captured, the message simply ends
        // without a reason.
        for (const std::string& line : load.texts()) why += (why.empty() ? ": " : "; ") + line;
        problems.push_back(
            ContentProblem{file, "$", "no audio bank catalogue loads, so the game plays without sound" + why});
        return problems;
    }
    // The same list makes set_catalog refuse the catalogue, so check and game agree.
    for (const std::string& p : bank_catalog->problems())
        problems.push_back(ContentProblem{file, "$",
                                          "the audio bank catalogue '" + bank_catalog->name() +
                                              "' is not usable, so the game plays without sound: " + p});
    return problems;
}

}  // namespace plat::audio
