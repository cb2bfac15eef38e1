/*
 * Maps a Qt key code to its Windows virtual-key code. Digit, letter and function-key ranges are
 * computed by offset, and the rest are looked up in two small tables, with keypad keys tried first
 * when the keypad modifier is set.
 */
#include "platform/Keys.h"

namespace {

struct TKeyCode {
  int Qt;
  int Vk;
};

constexpr TKeyCode mainKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},    {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10},  {Qt::Key_Control, 0x11},
    {Qt::Key_Alt, 0x12},       {Qt::Key_Pause, 0x13},  {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},   {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},  {Qt::Key_Down, 0x28},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},
};

// Keypad keys that are not digits (digits map to 0x60 + digit).
constexpr TKeyCode keypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Slash, 0x6F}, {Qt::Key_Enter, 0x0D},
};

int Find(const TKeyCode* begin, const TKeyCode* end, int qtKey) {
  for (const TKeyCode* k = begin; k != end; ++k)
    if (k->Qt == qtKey) return k->Vk;
  // 0 means no entry was found, and VirtualKeyCode passes it on for keys that have no code.
  return 0;
}

}  // namespace

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::KeypadModifier) {
    // With the keypad modifier, Qt::Key_7 gives 0x60 + 7 = 0x67; without it, the same key falls to
    // the range below and gives 0x37.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x60 + (qtKey - Qt::Key_0);
    if (const int vk = Find(std::begin(keypadKeys), std::end(keypadKeys), qtKey)) return vk;
    // Keypad keys with Num Lock off (arrows, Home, ...) have the main keys' codes.
  }
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x30 + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 0x41 + (qtKey - Qt::Key_A);
  // Qt numbers F1 to F24 consecutively, so Key_F3 gives 0x70 + 2 = 0x72.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
  return Find(std::begin(mainKeys), std::end(mainKeys), qtKey);
}
