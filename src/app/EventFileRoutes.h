#pragma once

#include <QString>

// Which window an event recording goes to, by its extension (ignoring case):
// .stm to the water lick window, .evt to the foot fault window, .rot to the
// rotor rod window. The window is
// made visible and loads the file. False, with nothing done, for a file that
// no event window reads: the main window then loads it as a recording pair.
bool OpenInEventWindow(const QString& fileName);
