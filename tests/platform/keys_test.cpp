/*
 * Checks VirtualKeyCode against a table of key, modifier and expected code rows; the keypad
 * modifier changes the code for digits but not for Left, and the last two rows expect 0.
 */
#include "platform/Keys.h"

#include <gtest/gtest.h>

TEST(Keys, QtKeysMapToWindowsVirtualKeyCodes) {
  const Qt::KeyboardModifiers none = Qt::NoModifier, pad = Qt::KeypadModifier;
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    int vk;
  } cases[] = {
      {Qt::Key_1, none, 0x31},       {Qt::Key_2, none, 0x32},      {Qt::Key_1, pad, 0x61},
      {Qt::Key_2, pad, 0x62},        {Qt::Key_6, pad, 0x66},       {Qt::Key_Space, none, 0x20},
      {Qt::Key_Left, none, 0x25},    {Qt::Key_Right, none, 0x27},  {Qt::Key_Left, pad, 0x25},
      {Qt::Key_Asterisk, pad, 0x6A}, {Qt::Key_Plus, pad, 0x6B},    {Qt::Key_F, none, 0x46},
      {Qt::Key_B, Qt::ShiftModifier, 0x42}, {Qt::Key_F1, none, 0x70}, {Qt::Key_Escape, none, 0x1B},
      {Qt::Key_Return, none, 0x0D},  {Qt::Key_PageDown, none, 0x22},
      {Qt::Key_Asterisk, none, 0},   {Qt::Key_Eacute, none, 0},
  };
  // The failure message prints the key and the modifiers in hex, which identifies the failing row.
  for (const auto& c : cases)
    EXPECT_EQ(VirtualKeyCode(c.key, c.mods), c.vk) << std::hex << c.key << " " << int(c.mods);
}
