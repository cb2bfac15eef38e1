#pragma once

#include <vector>

class QWidget;

// Creates the seventeen windows once, in their fixed order, setting each
// global window object, and shows the main window maximised. Returns the
// windows in the order they were created.
std::vector<QWidget*> CreateWindows();

// Destroys the windows created, last first, and clears the global objects.
void DestroyWindows();
