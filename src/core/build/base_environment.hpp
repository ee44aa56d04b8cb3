#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

namespace zarn::common {

// What build and client environments share: the id that links them, the order of the
// predefined ones and the define symbol each adds to a build.
class BaseEnvironment {
public:
    virtual ~BaseEnvironment() = default;

    // A record as its constructor without arguments makes it: the stand-in when none is configured.
    template <std::derived_from<BaseEnvironment> T>
    static T CreateDummyEnvironment() {
        return T();
    }

    const std::string& Id() const { return id; }
    std::int32_t Priority() const { return priority; }
    bool BuiltInEnvironment() const { return builtInEnvironment; }
    const std::string& EnvironmentScriptingDefine() const { return environmentScriptingDefine; }

    // The define symbols this environment puts into a build, in order; empty ones are left out.
    virtual std::vector<std::string> AllScriptingDefines() const = 0;
    // One "Name: value" line per setting, each ended by "\n".
    virtual std::string ToString() const = 0;

protected:
    BaseEnvironment() = default;
    BaseEnvironment(std::string id, std::int32_t priority, std::string define, bool builtIn = false);
    BaseEnvironment(const BaseEnvironment&) = default;
    BaseEnvironment& operator=(const BaseEnvironment&) = default;
    BaseEnvironment(BaseEnvironment&&) = default;
    BaseEnvironment& operator=(BaseEnvironment&&) = default;

private:
    friend struct EnvironmentJson;

    std::string id;
    std::int32_t priority = 0;
    bool builtInEnvironment = false;
    std::string environmentScriptingDefine;
};

}  // namespace zarn::common
