#pragma once

// The sleep windows share one session and know nothing of each other: the
// sleep score window's buttons open the other three, and the score data
// window saves the score window's sleep chart. Called once they all exist.
void LinkSleepWindows();
