#pragma once

#include <string>
#include <vector>

namespace plat {
class Object;
}

namespace zarn::tubeway2 {

// Content rules of the timelines. A timeline asset's marker track opens every loop before it
// ends it (an end without a start is ignored at run time).
void CheckTimelineLoops(const plat::Object& instance, std::vector<std::string>& problems,
                        std::vector<std::string>& warnings);
// The timeline configuration's StartRun timeline asks for the run: one of its signals reaches
// ChangeState with the Run state through the events template, else the intro never ends. Its
// run-ending timelines keep the catch's timing, their loops and close the revive screen. Every
// flow timeline the game requests by its tag alone is there. No timeline asks for a state change
// inside one of its loops.
void CheckTimelineConfig(const plat::Object& instance, std::vector<std::string>& problems,
                         std::vector<std::string>& warnings);

}  // namespace zarn::tubeway2
