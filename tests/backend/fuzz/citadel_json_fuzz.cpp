// Every document of the gamedata-service client read from any bytes: reading fails only with
// ParsingException, and what was read writes a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "backend/model/citadel/citadel_exception.hpp"
#include "backend/model/citadel/citadel_json.hpp"
#include "backend/model/citadel/client_experiment.hpp"
#include "backend/model/citadel/client_manifest.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "backend/model/citadel/gamedata_reference.hpp"
#include "backend/model/citadel/pinned_gamedata.hpp"

namespace {

using namespace zarn::citadel;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// The two written texts are compared rather than the two values, so T needs no equality, and the
// spacing or order of the input does not matter.
template <class T>
void ReadsBackWhatItWrites(std::string_view text) {
    // An optional, so that a document that reads as no value goes through the same round trip.
    std::optional<T> read;
    try {
        read = CitadelJson::Deserialize<T>(text);
    } catch (const ParsingException&) {
        return;
    }
    const std::string written = CitadelJson::Serialize(read);
    std::optional<T> again;
    try {
        // The same exception that merely rejects an input above is a failure here, since the text
        // is our own output.
        again = CitadelJson::Deserialize<T>(written);
    } catch (const ParsingException&) {
        Fail("what was written does not read", written);
    }
    if (CitadelJson::Serialize(again) != written) Fail("what was written reads as something else", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes carry no terminating zero, so the size travels with them in the view.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A type that rejects the text returns from its own call only, so the rest still get their
    // turn.
    ReadsBackWhatItWrites<ClientManifest>(text);
    ReadsBackWhatItWrites<ContentVersion>(text);
    ReadsBackWhatItWrites<ClientExperiment>(text);
    ReadsBackWhatItWrites<GamedataManifest>(text);
    ReadsBackWhatItWrites<GamedataManifestObject>(text);
    ReadsBackWhatItWrites<GamedataReference>(text);
    ReadsBackWhatItWrites<GamedataReferenceIndex>(text);
    ReadsBackWhatItWrites<PinnedGamedata>(text);
    return 0;
}
