#pragma once
// The switches the program gives the web engine at its start: the process model, memory
// sizing, the language of the engine's own words, and whether scripts run with the engine's
// JIT compilers.
#include <QByteArray>
#include <QString>

namespace platform {

// Engines older than this Chromium major run scripts without a JIT unless the user allows
// it (see EngineSwitches.cpp for why this version).
inline constexpr int kFirstChromiumTrustedWithScriptJit = 123;

// The per-user key, in section [settings] of Pellorin.ini, that allows ("1") or forbids
// ("0") the script JIT whatever the engine's version; absent, the version decides.
inline constexpr char kScriptJitKey[] = "allowScriptJit";

// The engine's processes start with MALLOC_ARENA_MAX at this value unless the user set it.
// The C library otherwise gives each thread that allocates a memory pool of its own, and
// each pool keeps memory that was freed; with a renderer per site that adds up, while
// allocation speed does not change measurably (README, "The engine's process model"). The
// program's own process has its pools already and keeps them.
inline constexpr char kEngineMallocArenas[] = "2";

// The Chromium major of a version text such as "102.0.5005.177"; 0 when there is none.
int ChromiumMajor(const char* version);

// Whether scripts run with the JIT, for an engine of this Chromium major and the user's
// value of kScriptJitKey ("" when absent).
bool ScriptJitAllowed(int chromiumMajor, const QString& userKey);

// The value of QTWEBENGINE_CHROMIUM_FLAGS the engine starts with: the program's switches,
// then the user's own (which win where both name the same switch). The engine keeps only
// the last --js-flags, so the program's script-engine flags and the user's go into one.
QByteArray EngineSwitches(bool scriptJit, const QByteArray& userSwitches);

// The same for the engine this program runs on and the user's key in Pellorin.ini.
QByteArray EngineSwitchesForThisEngine(const QByteArray& userSwitches);

} // namespace platform
