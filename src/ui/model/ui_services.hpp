#pragma once

// Screens that start-up hands around, built with the UI subsystem.
namespace zarn::tubeway2 {
class ScreenDialogue;
}
