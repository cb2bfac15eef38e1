#pragma once

#include <Qt>

// The Windows virtual-key code of a Qt key, for the handlers that test them
// ('1' is 0x31, numpad 1 is 0x61, left arrow 0x25, ...). Keypad keys are told
// apart by Qt::KeypadModifier. Keys without a fixed code give 0.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
