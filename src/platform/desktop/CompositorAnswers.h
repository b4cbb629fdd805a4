#pragma once
// Waiting for a Wayland compositor to answer what the program has asked of it.

namespace platform {

// On a Wayland compositor (Qt's "wayland" plugin): returns once the compositor has answered
// every request the program sent it so far, and the program has acted on the answers.
// Elsewhere it returns at once.
//
// Qt asks the compositor for leave to activate the window whenever the keyboard focus moves
// inside it (the Alt of Alt+F4 moves it to the menu bar), and activates the window when the
// leave comes. A window minimised between the asking and the answer comes straight back;
// waiting for the answer first puts the activation before the minimise.
void AwaitCompositorAnswers();

} // namespace platform
