#pragma once

namespace plat {
class TypeRegistry;
}

namespace zarn::ads {

// The ads framework's configuration assets (AdConfiguration, AdAdapterList and AdAdapter), for
// the content that configures a provider; the capping records they hold come with
// RegisterAdRecordTypes. The game registers none of it: it ships no ads content.
void RegisterAdConfigurationTypes(plat::TypeRegistry& registry);

}  // namespace zarn::ads
