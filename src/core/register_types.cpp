/*
 * Registers the core types under the names data files use, and supplies the loader that turns a
 * JSON value into a DataTag. The two config assets also get a content rule.
 */
#include "core/register_types.hpp"

#include <charconv>
#include <string>

#include "core/build/details.hpp"
#include "core/configs/boards_config.hpp"
#include "core/configs/stats_config.hpp"
#include "core/engine/snappable.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::common {

namespace {

// A tag is written as a signed integer, or as a hex string such as "0xDA3E83D3" (wrapped to
// 32 bits, as ids with the top bit set are negative).
DataTag LoadDataTag(const plat::sys::JsonValue& value) {
    if (value.is_number_integer()) {
        const std::int64_t id = value.get<std::int64_t>();
        // Accepts both the signed and the unsigned spelling of a 32-bit id, from -2147483648 to
        // 4294967295.
        if (id < INT32_MIN || id > static_cast<std::int64_t>(UINT32_MAX))
            throw plat::FormatException("DataTag id " + std::to_string(id) + " does not fit 32 bits");
        // Going through unsigned keeps the low 32 bits, so 3661530067 and -633437229 give the same
        // tag, as does "0xDA3E83D3".
        return DataTag(static_cast<std::int32_t>(static_cast<std::uint32_t>(id)));
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The length test rejects a bare "0x".
        if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
            std::uint32_t id = 0;
            // Starts after the prefix, which from_chars does not accept. A value over 32 bits sets
            // ec, and a stray character as in "0x12G" stops the parse early, so both tests are
            // needed.
            const auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), id, 16);
            if (ec == std::errc() && end == text.data() + text.size()) return DataTag(static_cast<std::int32_t>(id));
        }
        throw plat::FormatException("\"" + text + "\" is not a DataTag (a number or a hex text like \"0xDA3E83D3\")");
    }
    throw plat::FormatException("a DataTag must be a number or a hex text");
}

}  // namespace

void register_types(plat::TypeRegistry& registry) {
    registry.value_type<DataTag>(plat::ValueCodec<DataTag>{&LoadDataTag, {}}, "DataTag");
    registry.component<Snappable>("Snappable");
    registry.asset<Details>("Details");
    registry.record<tubeway2::BoardData>("BoardData");
    registry.asset<tubeway2::BoardsConfig>("BoardsConfig").content_rule = &tubeway2::BoardsConfig::CheckContent;
    registry.asset<tubeway2::StatsConfig>("StatsConfig").content_rule = &tubeway2::StatsConfig::CheckContent;
}

}  // namespace zarn::common
