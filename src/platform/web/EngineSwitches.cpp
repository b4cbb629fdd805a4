#include "platform/web/EngineSwitches.h"

#include "platform/system/ProgramName.h"
#include "platform/system/QtTranslations.h"
#include "platform/system/UserSettings.h"

#include <QByteArrayList>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

namespace platform {
namespace {
// Site isolation: every site's pages run in renderer processes of their own, so a page
// that takes over its renderer through a bug of the engine finds no other forum's pages,
// cookies or sessions in that process. Pages of one site may share a renderer, in as many
// as the engine decides: forcing them all into one (--process-per-site) saved little memory
// and loaded them markedly slower (README, "The engine's process model"). The engine sizes
// its caches and heaps for memory rather than speed; nothing a page shows changes.
constexpr char kProcessModel[] = "--site-per-process --enable-low-end-device-mode";

// Most attacks on the engine seen in the wild began in V8, the script engine, many of them
// with a type confusion in its optimising JIT. From Chromium 123 on, V8's heap sandbox
// counts as a security boundary (it is in Chromium's bug bounty) and fences such a bug into
// the script heap; older engines have no such fence, and Debian 12's Chromium 102 gets none
// of the later fixes. So older engines run scripts in the interpreter only (WebAssembly is
// off then too): on the forum pages and on large script bundles that costs no time that
// shows against a current Chromium (README, "The engine's process model").
constexpr char kNoScriptJit[] = "--jitless";
// WebAssembly needs the JIT: said outright, V8 does not warn on every renderer's start that
// it turned it off.
constexpr char kNoWebAssembly[] = "--no-expose-wasm";

constexpr char kScriptFlagsSwitch[] = "--js-flags=";

// The engine's own words (its error pages, the messages of form checks) in the window's
// language: Chromium names it "zh-CN" and finds it in qtwebengine_locales/zh-CN.pak. The
// pages' Accept-Language does not follow this (see WebEngineSetup.cpp).
QByteArray EngineLanguageSwitch() {
    return "--lang=" + kWindowLanguage.toLatin1().replace('_', '-');
}

// Splits switches as the engine splits QTWEBENGINE_CHROMIUM_FLAGS: at spaces, except
// between double quotes, which are dropped.
QByteArrayList SplitSwitches(const QByteArray& text) {
    QByteArrayList parts;
    QByteArray part;
    bool quoted = false, inPart = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inPart = true;
        } else if (c == ' ' && !quoted) {
            if (inPart) parts << part;
            part.clear();
            inPart = false;
        } else {
            part += c;
            inPart = true;
        }
    }
    if (inPart) parts << part;
    return parts;
}

QByteArray JoinSwitches(const QByteArrayList& parts) {
    QByteArrayList quoted;
    for (const QByteArray& part : parts)
        quoted << (part.contains(' ') ? '"' + part + '"' : part);
    return quoted.join(' ');
}
} // namespace

int ChromiumMajor(const char* version) {
    return QByteArray(version).split('.').value(0).toInt();
}

bool ScriptJitAllowed(int chromiumMajor, const QString& userKey) {
    if (userKey == QLatin1String("1")) return true;
    if (userKey == QLatin1String("0")) return false;
    return chromiumMajor >= kFirstChromiumTrustedWithScriptJit;
}

QByteArray EngineSwitches(bool scriptJit, const QByteArray& userSwitches) {
    QByteArrayList switches = SplitSwitches(kProcessModel);
    switches << EngineLanguageSwitch();
    QByteArrayList scriptFlags;
    if (!scriptJit) scriptFlags << kNoScriptJit << kNoWebAssembly;
    QByteArrayList userRest;
    for (const QByteArray& part : SplitSwitches(userSwitches)) {
        // V8 reads its flags in order: the user's come after ours and win where they clash.
        if (part.startsWith(kScriptFlagsSwitch))
            scriptFlags << part.mid(int(sizeof kScriptFlagsSwitch) - 1);
        else
            userRest << part;
    }
    scriptFlags.removeAll(QByteArray());
    if (!scriptFlags.isEmpty()) switches << kScriptFlagsSwitch + scriptFlags.join(' ');
    return JoinSwitches(switches + userRest);
}

QByteArray EngineSwitchesForThisEngine(const QByteArray& userSwitches) {
    const QString key =
        GetSetting(kProgramName, QStringLiteral("settings"), QString::fromLatin1(kScriptJitKey));
    const int major = ChromiumMajor(qWebEngineChromiumVersion());
    return EngineSwitches(ScriptJitAllowed(major, key), userSwitches);
}

} // namespace platform
