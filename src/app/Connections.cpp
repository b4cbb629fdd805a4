#include "app/Connections.h"

#include "app/CommandWiring.h"
#include "app/TrayWiring.h"
#include "app/WindowEvents.h"
#include "bosskey/BossKeyWiring.h"
#include "browser/BrowserWiring.h"
#include "browser/PageKeysWiring.h"
#include "form/Form.h"
#include "pages/PageWiring.h"
#include "proctool/ProcessTool.h"
#include "settings/ForumListWiring.h"

#include <QPushButton>

void ConnectHandlers(Form主页& f) {
    // First: the tray's filter, installed after it, sees state changes before the resize.
    WireWindowEvents(f);
    WireBrowserHost(f);
    WirePages(f);
    WireCommands(f);
    WirePageKeys(f);
    WireForumListEditor(f);
    WireTray(f);
    WireBossKey(f);
    QObject::connect(f.关闭进程, &QPushButton::clicked, &f, [&f] { 关闭进程_Click(f); });
}
