#include "app/Wiring.h"

void WireForumListEditor(Form主页&) {}
