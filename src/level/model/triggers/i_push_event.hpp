#pragma once

namespace zarn::tubeway2 {

struct SharedData;

// An event value that puts a copy of itself on its bus of the shared record.
class IPushEvent {
public:
    virtual ~IPushEvent() = default;
    virtual void Push(SharedData& sharedData) const = 0;
};

}  // namespace zarn::tubeway2
