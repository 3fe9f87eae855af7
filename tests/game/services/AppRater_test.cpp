/*
 * Plays a user's launches against the rating prompt and checks when it comes due, what it shows
 * and what each answer stores. Launches raise a use count; the prompt is due when the count is a
 * whole multiple of the frequency and the app has not been rated. Answers and counts are kept in a
 * data file, so a module rebuilt over the same folder stands for the next run. The module needs
 * init first, since calls before it count and show nothing.
 */
#include "game/services/VNKAppRater.h"

#include <gtest/gtest.h>

#include "game/services/ServiceRig.h"

namespace {

using game::RatingPrompt;
using game::VNKAppRater;
using servicetest::ServiceRig;

struct RaterRig : ServiceRig {
  RaterRig() { make(); }
  // A fresh prompt module over the same folder, as the next run loads it.
  void make() { rater = std::make_unique<VNKAppRater>(gameData, clock, textBundle, &appDelegate); }
  void init(double frequency, const char* version = "1.0") {
    game::AppRaterParams p;
    p.appName = "Brindlewick";
    p.launchFrequentPrompt = frequency;
    p.appVersion = version;
    // Prompts are collected, not answered, so a test plays the user by calling the stored
    // callbacks.
    p.guiHandlerFunc = [this](const RatingPrompt& prompt) { shown.push_back(prompt); };
    rater->init(p);
  }

  // The half second shows that stored dates are cut to whole seconds.
  engine::ManualClock clock{0.0, 1'700'000'000.5};
  engine::MoCatalog textBundle;
  std::unique_ptr<VNKAppRater> rater;
  std::vector<RatingPrompt> shown;
};

TEST(VNKAppRater, BeforeInitNothingCountsNorShows) {
  RaterRig rig;
  rig.rater->appLaunched();
  rig.rater->userDidSignificantEvent(true);
  rig.rater->showRatingAlert([&](const RatingPrompt& p) { rig.shown.push_back(p); }, nullptr);
  EXPECT_EQ(rig.rater->checkAndRate(nullptr), std::nullopt);
  EXPECT_FALSE(rig.rater->ratingConditionsHaveBeenMet());
  EXPECT_TRUE(rig.shown.empty());
  // No file may appear either, or the early calls would have left a trace for the next run.
  EXPECT_FALSE(rig.gameData.loadFile(rig.gameData.pathOf(VNKAppRater::kDataFile)).has_value());
}

struct FrequencyCase {
  const char* name;
  double frequency;
  std::vector<int> dueAt;  // use counts 1..10 at which the conditions hold
};
// The case prints as its name in test listings.
void PrintTo(const FrequencyCase& c, std::ostream* os) { *os << c.name; }

class RatingConditions : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(RatingConditions, HoldAtWholeMultiplesOfTheFrequencyOnly) {
  RaterRig rig;
  rig.init(GetParam().frequency);
  std::vector<int> due;
  for (int use = 1; use <= 10; ++use) {
    rig.rater->appLaunched();
    if (rig.rater->ratingConditionsHaveBeenMet()) due.push_back(use);
  }
  EXPECT_EQ(due, GetParam().dueAt);
  EXPECT_TRUE(rig.shown.empty());  // counting a use never shows the prompt
}

// A frequency of -1 or 0 keeps the prompt from coming due at any of the ten uses.
INSTANTIATE_TEST_SUITE_P(Frequencies, RatingConditions,
                         ::testing::Values(FrequencyCase{"Default", -1, {}}, FrequencyCase{"Zero", 0, {}},
                                           FrequencyCase{"EveryThird", 3, {3, 6, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VNKAppRater, PromptCarriesTheTextsAndTheRateAnswerOpensThePageOnce) {
  RaterRig rig;
  rig.init(2);
  rig.rater->appLaunched();
  rig.rater->userDidSignificantEvent(true);  // one use: not due
  EXPECT_TRUE(rig.shown.empty());
  rig.rater->appLaunched();
  int called = 0;
  EXPECT_EQ(rig.rater->checkAndRate([&] { ++called; }), std::optional<bool>(true));
  ASSERT_EQ(rig.shown.size(), 1u);
  const RatingPrompt& p = rig.shown[0];
  EXPECT_EQ(p.title, "Rate Brindlewick");
  EXPECT_EQ(p.message.rfind("If you enjoy using Brindlewick, would you mind", 0), 0u);
  EXPECT_EQ(p.noBtnText, "No, Thanks");
  EXPECT_EQ(p.laterBtnText, "Remind me later");
  EXPECT_EQ(p.rateBtnText, "Rate");
  p.callback();
  EXPECT_EQ(called, 1);

  p.onRateClick();
  EXPECT_EQ(rig.appDelegate.rateOpened, 1);
  // Two more uses bring the count to 4, again a multiple of 2, so being rated is what blocks the
  // prompt.
  rig.rater->appLaunched();
  rig.rater->appLaunched();
  EXPECT_FALSE(rig.rater->ratingConditionsHaveBeenMet());
  // The answer is kept for the next run.
  rig.make();
  rig.init(2);
  EXPECT_EQ(rig.rater->record()["rated"], true);
  EXPECT_EQ(rig.rater->record()["useCount"], 4);
}

TEST(VNKAppRater, DeclineIsSavedAndTheNextMultipleIsDueAgain) {
  RaterRig rig;
  rig.init(2);
  rig.rater->appLaunched();
  rig.rater->appLaunched();
  ASSERT_EQ(rig.rater->checkAndRate(nullptr), std::optional<bool>(true));
  rig.shown[0].onNoClick();
  // Both answers go to the same prompt, and each one writes its own field without undoing the
  // other.
  rig.shown[0].onLaterClick();
  rig.make();
  rig.init(2);
  EXPECT_EQ(rig.rater->record()["declinedToRate"], true);
  EXPECT_EQ(rig.rater->record()["reminderRequestDate"], 1'700'000'000);
  // The count was saved as 2, so two more launches reach 4.
  rig.rater->appLaunched();
  rig.rater->appLaunched();
  EXPECT_TRUE(rig.rater->ratingConditionsHaveBeenMet());
}

TEST(VNKAppRater, ANewVersionResetsTheRecordAtTheNextCount) {
  RaterRig rig;
  rig.init(3, "1.0");
  rig.rater->appLaunched();
  rig.rater->appLaunched();
  rig.rater->appLaunched();
  ASSERT_EQ(rig.rater->checkAndRate(nullptr), std::optional<bool>(true));
  rig.shown[0].onRateClick();
  rig.make();
  rig.init(3, "1.1");
  // Moves the clock so that the new first-use date differs from the old one: 1'700'000'000.5 +
  // 100, cut to whole seconds.
  rig.clock.advance(100);
  rig.rater->appLaunched();
  EXPECT_EQ(rig.rater->record()["trackingVersion"], "1.1");
  // The saved count was 3, so a 1 shows that the record was cleared before this launch was
  // counted.
  EXPECT_EQ(rig.rater->record()["useCount"], 1);
  EXPECT_EQ(rig.rater->record()["rated"], false);
  EXPECT_EQ(rig.rater->record()["firstUseDate"], 1'700'000'100);
}

TEST(VNKAppRater, AnUnreadableDataFileStartsAnEmptyRecordAndIsKeptAside) {
  RaterRig rig;
  testenv::writeFile(rig.gameData.pathOf(VNKAppRater::kDataFile), "{ not a record");
  rig.init(1);
  EXPECT_TRUE(rig.rater->record().empty());
  rig.rater->appLaunched();
  EXPECT_EQ(rig.rater->record()["useCount"], 1);
  EXPECT_TRUE(std::filesystem::exists(rig.gameData.pathOf(VNKAppRater::kDataFile).string() + ".bad"));
}

}  // namespace
