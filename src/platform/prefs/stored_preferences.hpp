#pragma once

namespace plat {

class Engine;
class Preferences;

// The engine's stored preferences: one per engine, in "prefs.json" of its persistent data
// folder (kept in memory only when the engine has no such folder). They are written when asked
// (Preferences::save), when the application pauses and when it quits, so that a value set
// without an explicit save still survives a restart that follows a pause or a quit.
Preferences& stored_preferences(Engine& engine);
// The current engine's. InvalidOperationException without an engine.
Preferences& stored_preferences();

}  // namespace plat
