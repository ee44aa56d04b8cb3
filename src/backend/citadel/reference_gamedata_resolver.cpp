/*
 * Resolves a gamedata identifier to one whose Key is a real key, by asking a downloader and
 * remembering the answers. A call tries three steps in order: a Key that is a key already is
 * returned as it came, then the cache is looked up, and only then is the reference downloaded, its
 * text parsed and the result kept. The tasks share a Core through shared_ptr rather than the
 * resolver itself, so a task still running keeps its state when the resolver is destroyed.
 */
#include "backend/citadel/reference_gamedata_resolver.hpp"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "backend/model/citadel/citadel_exception.hpp"
#include "backend/model/citadel/citadel_names.hpp"
#include "backend/model/citadel/url.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/sys/byte_order_mark.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;

struct ReferenceGamedataResolver::Core {
    common::Log Logger;
    std::shared_ptr<IDownloader> Downloader;
    std::string Host;
    // Guards Cache alone. It is taken inside Cached and Keep and released before they return, so
    // it is never held across a co_await.
    std::mutex Mutex;
    std::map<std::string, std::string, std::less<>> Cache;  // reference name to key

    Core(common::Log logger, std::shared_ptr<IDownloader> downloader, std::string host)
        : Logger(std::move(logger)), Downloader(std::move(downloader)), Host(std::move(host)) {}

    std::optional<std::string> Cached(const std::string& name) {
        std::lock_guard lock(Mutex);
        const auto found = Cache.find(name);
        if (found == Cache.end()) return std::nullopt;
        return found->second;
    }

    // The first key kept for a name stays, so a name means one key for the whole process.
    std::string Keep(const std::string& name, std::string key) {
        // Two tasks that both miss the cache both download. If the first stores k1 and the second
        // arrives with k2, try_emplace leaves k1 and returns its entry, so both callers get k1.
        std::lock_guard lock(Mutex);
        return Cache.try_emplace(name, std::move(key)).first->second;
    }
};

namespace {

std::string TextOf(plat::Stream& stream) {
    const plat::Bytes bytes = stream.read_to_end();
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A leading byte order mark would otherwise become part of the text to be parsed as a key.
    text.remove_prefix(plat::sys::byte_order_mark_length(text));
    return std::string(text);
}

}  // namespace

ReferenceGamedataResolver::ReferenceGamedataResolver(common::Log logger, std::shared_ptr<IDownloader> downloader,
                                                     Configuration configuration)
    : _core(std::make_shared<Core>(std::move(logger), std::move(downloader), std::move(configuration.Hostname))) {
    // Tests the member, as the parameter has been moved from and is empty by now.
    if (!_core->Downloader) throw plat::ArgumentNullException("downloader");
}

Task<GamedataIdentifier> ReferenceGamedataResolver::Resolve(GamedataIdentifier identifier, CancellationToken token) {
    return ResolveWith(_core, std::move(identifier), std::move(token));
}

Task<GamedataIdentifier> ReferenceGamedataResolver::ResolveWith(std::shared_ptr<Core> core,
                                                                GamedataIdentifier identifier,
                                                                CancellationToken token) {
    if (CitadelNames::IsKey(identifier.Key)) co_return identifier;
    if (std::optional<std::string> cached = core->Cached(identifier.Key))
        co_return GamedataIdentifier{identifier.Game, std::move(*cached)};

    Task<std::unique_ptr<plat::Stream>> downloading =
        core->Downloader->Download(URL::ForGamedataReference(core->Host, identifier.Game, identifier.Key), token);
    std::string text;
    {
        const std::unique_ptr<plat::Stream> answer = co_await std::move(downloading);
        text = TextOf(*answer);
        answer->close();
    }
    std::optional<std::string> key = CitadelNames::KeyFromAnswer(text);
    // A failed parse throws before Keep, so a bad answer is not cached and the next call asks
    // again.
    if (!key) {
        const std::string message =
            "Failed resolving gamedata reference: " + identifier.Key + ", invalid hash: " + plat::excerpt(text);
        core->Logger.Error(message);
        throw ValidationException(message);
    }
    co_return GamedataIdentifier{identifier.Game, core->Keep(identifier.Key, std::move(*key))};
}

}  // namespace zarn::citadel
