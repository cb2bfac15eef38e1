#pragma once

class TPictureFolder;

// Each picture set creates the windows it shows, drives them as a user does,
// saves what they show and destroys them again, so that one set never sees
// another's state.

// Creates the windows with the main window at its form size, as the README's
// pictures of it show it.
void CreateWindowsAtFormSize();

// main-window.png, plot-configuration.png, chart-actogram.png, plot3d-surface.png
void DrawFrameAndCharts(TPictureFolder& folder);
// locomotion-window.png, locomotion-{replay,trace,3d,plot,light-dark}.png,
// circadian-window.png, freezing-window.png
void DrawLocomotion(TPictureFolder& folder);
// butterworth-filter.png, score-data-window.png, segment-info-window.png,
// sleep-data-viewer.png, sleep-score-window.png
void DrawSleep(TPictureFolder& folder);
// water-lick-{plot,summary}.png, foot-fault-{summary,plot}.png,
// rotarod-window.png, tail-suspension.png
void DrawEvents(TPictureFolder& folder);
// group-{files,summary,plot}.png
void DrawGroup(TPictureFolder& folder);
// Not in the README: the locomotion charts for both samples and for a week
// in one-minute blocks, and the week on a 1024 x 600 screen, to look over the
// axes and labels at every data size.
void DrawLocomotionChartSizes(TPictureFolder& folder);
