#pragma once

namespace zarn::tubeway2 {

// Which analytics record an event is written as: the plain one, or one that also carries the
// device's fields.
enum class AnalyticsRecordKind { Plain, WithDeviceData };

}  // namespace zarn::tubeway2
