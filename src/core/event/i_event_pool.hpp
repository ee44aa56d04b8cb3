#pragma once

namespace zarn::common::event {

// A store of events that can be emptied without knowing its event type.
class IEventPool {
public:
    virtual ~IEventPool() = default;
    virtual void Reset() = 0;
};

}  // namespace zarn::common::event
