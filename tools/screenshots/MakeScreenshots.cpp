// Draws the README's pictures of the windows into a folder (scripts/screenshot.sh
// passes docs/):
//   make_screenshots FOLDER [SET...]
// Without sets it draws every README picture; naming sets redraws only those,
// and the set chart-sizes, which the README does not show, only when named.
#include "PictureFolder.h"
#include "PictureSets.h"
#include "platform/Application.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct TPictureSet {
  const char* Name;
  void (*Draw)(TPictureFolder&);
  bool InReadme;
};

const TPictureSet kSets[] = {
    {"frame", DrawFrameAndCharts, true}, {"locomotion", DrawLocomotion, true},
    {"sleep", DrawSleep, true},          {"events", DrawEvents, true},
    {"group", DrawGroup, true},          {"chart-sizes", DrawLocomotionChartSizes, false},
};

const TPictureSet* FindSet(const char* name) {
  for (const TPictureSet& set : kSets)
    if (std::strcmp(set.Name, name) == 0) return &set;
  return nullptr;
}

int Usage() {
  std::fprintf(stderr, "usage: make_screenshots FOLDER [SET...]\nsets:");
  for (const TPictureSet& set : kSets) std::fprintf(stderr, " %s", set.Name);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Always offscreen on the window tests' desktop screen, whatever display
  // this runs under: the same pictures on every machine.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MUROVAN_DESKTOP_SCREEN);
  if (argc < 2) return Usage();
  std::vector<const TPictureSet*> chosen;
  for (int i = 2; i < argc; ++i) {
    const TPictureSet* set = FindSet(argv[i]);
    if (!set) return Usage();
    chosen.push_back(set);
  }
  if (chosen.empty())
    for (const TPictureSet& set : kSets)
      if (set.InReadme) chosen.push_back(&set);

  TApplication app(argc, argv);
  TPictureFolder folder(QString::fromLocal8Bit(argv[1]));
  for (const TPictureSet* set : chosen) set->Draw(folder);
  return folder.Failures() == 0 ? 0 : 1;
}
