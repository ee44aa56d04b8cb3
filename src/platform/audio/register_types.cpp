/*
 * Registers the audio module's description records, catalog asset and loader component with the
 * given registry, each under a text name equal to its unqualified C++ type name.
 */
#include "platform/audio/register_types.hpp"

#include "platform/audio/bank_catalog.hpp"
#include "platform/audio/bank_loader.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat::audio {

void register_audio_types(TypeRegistry& registry) {
    registry.record<AudioEventDescription>("AudioEventDescription");
    registry.record<AudioBankDescription>("AudioBankDescription");
    registry.asset<AudioBankCatalog>("AudioBankCatalog");
    registry.component<BankLoader>("BankLoader");
}

}  // namespace plat::audio
