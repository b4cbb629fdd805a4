#pragma once
// Modal message boxes, with the application title unless another title is named.
#include <QString>
#include <functional>

namespace platform {

constexpr int vbOKOnly = 0;
constexpr int vbYesNo = 4;
constexpr int vbOK = 1;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

extern const QString kAppTitle; // "Pellorin"

// Shows the box and returns the button pressed (vbOK, vbYes or vbNo).
int MsgBox(const QString& text, int buttons = vbOKOnly, const QString& title = kAppTitle);

// In-process tests answer the boxes themselves; the handler sees what would be shown.
using MsgBoxHandler = std::function<int(const QString& text, int buttons, const QString& title)>;
void SetMsgBoxHandlerForTesting(MsgBoxHandler handler);

} // namespace platform
