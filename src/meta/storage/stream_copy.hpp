#pragma once

#include <cstddef>

#include "platform/async/cancellation.hpp"
#include "platform/base/stream.hpp"

namespace zarn::tubeway2 {

constexpr std::size_t kStreamCopyChunk = 81920;

// Copies `from` (from its position to its end) into `to` in chunks of kStreamCopyChunk bytes;
// a cancellation is noticed between chunks (OperationCanceledException).
void CopyStream(plat::Stream& from, plat::Stream& to, const plat::async::CancellationToken& token = {});

}  // namespace zarn::tubeway2
