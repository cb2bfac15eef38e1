#include "app/EventFileRoutes.h"

#include "events/ui/FootForm.h"
#include "events/ui/LickForm.h"
#include "events/ui/RotorForm.h"

#include <QFileInfo>

namespace {

struct TEventFileRoute {
  const char* Extension;  // without the dot, lower case
  void (*Open)(const QString& fileName);
};

// A new kind of event file needs one row here and its window's loader.
const TEventFileRoute kRoutes[] = {
    {"stm",
     [](const QString& fileName) {
       LickForm->MakeVisible();
       LickForm->OpenStimulationFile(fileName);
     }},
    {"evt",
     [](const QString& fileName) {
       FootForm->MakeVisible();
       FootForm->OpenStimulationFile(fileName);
     }},
    {"rot",
     [](const QString& fileName) {
       RotorForm->MakeVisible();
       RotorForm->OpenRotorFile(fileName);
     }},
};

}  // namespace

bool OpenInEventWindow(const QString& fileName) {
  const QString extension = QFileInfo(fileName).suffix().toLower();
  for (const TEventFileRoute& route : kRoutes) {
    if (extension != route.Extension) continue;
    route.Open(fileName);
    return true;
  }
  return false;
}
