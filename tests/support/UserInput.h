#pragma once

class QWidget;

// A user's left click in the middle of a control, delivered through the
// application as the window system would (press, then release).
void ClickAsUser(QWidget* control);
