#include "ir/session/BeamSession.h"

#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const TBeamGeometry& MouseBeams() { return SpeciesGeometry(TSpecies::Mouse).Beams; }

TIraFixture Recording(size_t records) {
  TIraFixture f;
  f.Records = SimulatedAnimal(records, 7);
  return f;
}

// What the windows hear from the session, and what is loaded when they hear it.
struct TListener {
  explicit TListener(TBeamSession& session)
      : subscription(session.OnNews([this, &session](TBeamNews news) {
          heard.push_back({news, session.IRFileName, session.IsRecordingLoaded()});
        })) {}
  struct THeard {
    TBeamNews News;
    std::string File;
    bool Loaded;
    bool operator==(const THeard&) const = default;
  };
  std::vector<THeard> heard;
  TBeamSession::TNewsListeners::TSubscription subscription;
};

// Opening tells Opened with the new recording in place of the old; Close
// tells Closed once nothing is loaded, every time, as the sleep session does.
TEST(BeamSession, OpeningReplacesWhatWasLoadedAndARefusedFileChangesNothing) {
  TIrTestFolder folder;
  const std::string first = folder.Path("first.ira"), second = folder.Path("second.ira");
  Recording(400).Write(first);
  Recording(800).Write(second);
  const std::string broken = folder.Path("broken.ira");
  TIraFixture bad = Recording(10);
  bad.Version = 7;
  bad.Write(broken);

  TBeamSession session;
  TListener windows(session);
  ASSERT_TRUE(session.Open(first, MouseBeams()).Ok());
  ASSERT_TRUE(session.Open(second, MouseBeams()).Ok());
  EXPECT_FALSE(session.Open(broken, MouseBeams()).Ok());
  EXPECT_FALSE(session.Open(folder.Path("missing.ira"), MouseBeams()).Ok());
  EXPECT_EQ(session.IRFileName, second);
  EXPECT_EQ(session.SubjectData.RecordCount, 800);
  session.Close();
  session.Close();
  EXPECT_FALSE(session.IsRecordingLoaded());
  using H = TListener::THeard;
  EXPECT_EQ(windows.heard, (std::vector<H>{{TBeamNews::Opened, first, true},
                                           {TBeamNews::Opened, second, true},
                                           {TBeamNews::Closed, second, false},
                                           {TBeamNews::Closed, second, false}}));
}

// A window that analyses what was opened, as the locomotion window does:
// windows after it hear of the opening before they hear of its analysis.
TEST(BeamSession, EveryWindowHearsOpenedBeforeTheAnalysisItStarts) {
  TIrTestFolder folder;
  const std::string path = folder.Path("open-field.ira");
  Recording(2400).Write(path);
  TBeamSession session;
  TLocomotionRequest request;
  request.BlockMinutes = 1;
  request.AnalysisSeconds = 600;
  auto analyser = session.OnNews([&](TBeamNews news) {
    if (news == TBeamNews::Opened) session.Analyse(request, 0, 600, 0);
  });
  TListener later(session);
  ASSERT_TRUE(session.Open(path, MouseBeams()).Ok());
  using H = TListener::THeard;
  EXPECT_EQ(later.heard, (std::vector<H>{{TBeamNews::Opened, path, true}, {TBeamNews::Analysed, path, true}}));
  EXPECT_EQ(session.AnalysisDone, 1);
}

TEST(BeamSession, AskingReachesTheLocomotionWindowOnlyWhileItLives) {
  TBeamSession session;
  std::vector<TBeamAsk> asked;
  {
    auto requests = session.OnRequest([&](const TBeamRequest& r) { asked.push_back(r.Ask); });
    auto options = session.OnOptionsWanted([](TLocomotionOptions& o) { o.Species = TSpecies::Rat; });
    TBeamRequest stop;
    stop.Ask = TBeamAsk::StopReplay;
    session.Ask(stop);
    EXPECT_EQ(session.ChosenOptions().Species, TSpecies::Rat);
  }
  TBeamRequest grid;
  grid.ZoneGrid = {2, 1};
  session.Ask(grid);
  EXPECT_EQ(asked, std::vector<TBeamAsk>{TBeamAsk::StopReplay});
  EXPECT_EQ(session.ChosenOptions().Species, TSpecies::Mouse);
}

}  // namespace
