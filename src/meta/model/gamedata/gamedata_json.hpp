#pragma once

#include <exception>
#include <utility>

#include "core/json/null_record_exception.hpp"
#include "core/json/tubeway_json.hpp"
#include "meta/model/gamedata/gamedata_parse_exception.hpp"

// Reads gamedata records from text, bytes or a stream. Every reading failure (malformed text, a
// value of the wrong kind, null where a record must be) becomes GamedataParseException carrying
// the parser's message and error.
namespace zarn::tubeway2::Gamedata::GamedataJson {

template <class T, class Source>
T Deserialize(Source&& source) {
    try {
        return common::TubewayJson::Deserialize<T>(std::forward<Source>(source));
    } catch (const common::ParseException& e) {
        throw GamedataParseException(e.what(), e.inner());
    } catch (const common::NullRecordException&) {
        throw GamedataParseException(std::current_exception());
    }
}

}  // namespace zarn::tubeway2::Gamedata::GamedataJson
