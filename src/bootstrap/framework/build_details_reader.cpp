/*
 * The three overloads narrow down to one: the first supplies the default fallback, the second
 * finds the shipped folder, and the last opens and parses the file. Only the last one catches
 * exceptions, and it turns them into the fallback value.
 */
#include "bootstrap/framework/build_details_reader.hpp"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "bootstrap/framework/shipped_files.hpp"
#include "core/json/tubeway_json.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/stream.hpp"

namespace zarn::tubeway2::BuildDetailsReader {

namespace {
constexpr const char* kFolder = "build";
constexpr const char* kFile = "details.json";
}  // namespace

common::BuildDetails Read(const common::Log& log) { return Read(log, common::BuildDetails::Default()); }

common::BuildDetails Read(const common::Log& log, const common::BuildDetails& fallback) {
    const std::optional<plat::PackageFiles> shipped = ShippedFiles();
    // Without a package there is nothing to open, so this path returns before any logging.
    if (!shipped) return fallback;
    return Read(log, shipped->scoped(kFolder), fallback);
}

common::BuildDetails Read(const common::Log& log, const plat::PackageFiles& reader,
                          const common::BuildDetails& fallback) {
    // Carries the exception out of the handler, since both warnings below need it.
    std::exception_ptr failure;
    try {
        // The stream closes with its owner on every path.
        const std::unique_ptr<plat::Stream> stream = reader.open(kFile);
        return common::TubewayJson::Deserialize<common::BuildDetails>(*stream);
    } catch (const plat::FileNotFoundException&) {
        return fallback;  // a build without details is normal in development
    } catch (...) {
        failure = std::current_exception();
    }
    log.WarningFormat("Error while reading build details: {0}", plat::type_name_of(failure));
    // The message starts with the path "build/details.json", joined from the two constants.
    log.Warning(std::string(kFolder) + "/" + kFile + ": " + plat::message_of(failure));
    return fallback;
}

}  // namespace zarn::tubeway2::BuildDetailsReader
