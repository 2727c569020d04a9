// SPDX-License-Identifier: GPL-3.0-or-later
// A card picture that cannot be painted, once or every time, where the table
// first needs it: in a handler of play, or in the zoom back to a ratio whose
// pictures were kept. The failure is told (or the zoom refused) with nothing
// changed, and once the picture can be painted again the cards are found on
// the table and play goes on with its invariants whole, also after a new deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "card_art/card_art.h"
#include "play/invariants.h"
#include "play/table_driver.h"
#include "rules/random.h"
#include "table/tmainform.h"
#include "table_fixture.h"
#include "table_snapshot.h"

namespace vesk {
namespace {

std::string CardName(std::size_t id) {
  return id < 36 ? "CARD" + std::to_string(id / 9 * 10 + id % 9) : id == 36 ? "SKIN0" : "EMPTY0";
}

enum class Where { FirstUse, ZoomToSpare };
constexpr int Always = 1 << 20;

struct FailureCase {
  const char* name;
  Where where;
  int ratio;     // where the picture fails
  int failures;  // how many times it fails before it can be painted
};

class PictureFailure : public testing::TestWithParam<FailureCase> {
 protected:
  // Our own art, but for `failing` at `ratio` while failures are left.
  void Fail(const std::string& name, int ratio, int failures) {
    failing_ = name, ratio_ = ratio, left_ = failures;
  }
  void SetUp() override {
    form_.LoadPicture = [this](const std::string& name, int dpr) {
      if (name == failing_ && dpr == ratio_ && left_ > 0) {
        --left_;
        return QImage();
      }
      return PaintPicture(name, dpr);
    };
  }
  // The invariants after a failure that was told: the message is expected.
  std::string Invariants() {
    std::vector<std::string> broken = CheckInvariants(form_);
    std::erase_if(broken, [](const std::string& b) { return b.starts_with("play shows no message box"); });
    return test::Join(broken);
  }
  // A whole deal and into the next, every step finding its cards.
  void PlaysOn(const char* when) {
    SCOPED_TRACE(when);
    Random person(17);
    form_.Messages.clear();
    bool scored = false;
    for (int step = 0; step < 400 && !scored; ++step) {
      ASSERT_EQ(drive_.Step(person), "") << "step " << step;
      ASSERT_EQ(test::Join(CheckInvariants(form_)), "nothing") << "step " << step;
      scored = drive_.DealScored();
    }
    EXPECT_TRUE(scored) << "the deal was not played to its end";
  }
  // The one action a person takes first: a pick from the fan, or a card laid.
  void Act() {
    if (drive_.Drawing()) return drive_.PickFromFan();
    ASSERT_TRUE(drive_.Choosing());
    ASSERT_TRUE(drive_.Click(form_.data.HisHand[1]));
  }

  TMainForm form_{GetParam().where == Where::FirstUse ? GetParam().ratio : 1};
  TableDriver drive_{form_};
  std::string failing_;
  int ratio_ = 0, left_ = 0;
};

// A picture that cannot be made is told with nothing changed, and play goes
// on once it can be painted.
TEST_P(PictureFailure, IsToldAndPlayGoesOn) {
  const FailureCase& c = GetParam();
  ASSERT_TRUE(form_.FormCreate(5));
  form_.mnStartClick();
  ASSERT_EQ(test::Join(CheckInvariants(form_)), "nothing");

  if (c.where == Where::FirstUse) {
    // The top card of the pack: face down until it is drawn, so not painted yet.
    Fail(CardName(TableDriver::PictureIndex(form_.data.Pack[7])), c.ratio, c.failures);
    for (int attempt = 1; attempt <= 2; ++attempt) {
      SCOPED_TRACE("attempt " + std::to_string(attempt));
      const TableSnapshot before(form_);
      form_.Messages.clear();
      Act();
      if (attempt > c.failures) {
        EXPECT_TRUE(form_.Messages.empty());
        EXPECT_NE(test::Join(TableSnapshot(form_).Differences(before)), "nothing") << "the action was lost";
        break;
      }
      EXPECT_EQ(form_.Messages, std::vector<std::string>{"System is out of resources!"});
      EXPECT_EQ(test::Join(TableSnapshot(form_).Differences(before)), "nothing");
      EXPECT_EQ(Invariants(), "nothing");
    }
    if (c.failures < Always) PlaysOn("after the action that failed");
  } else {
    // The spare set at c.ratio holds only what the table showed at the first zoom.
    ASSERT_TRUE(form_.SetPixelRatio(c.ratio));
    const std::vector<uint16_t> painted = form_.Paints().PicturesShown(3);
    ASSERT_TRUE(form_.SetPixelRatio(1));
    Random person(3);
    int fresh = -1;
    for (int step = 0; step < 100 && fresh < 0; ++step) {
      ASSERT_EQ(drive_.Step(person), "") << "step " << step;
      for (const uint16_t id : form_.Paints().PicturesShown(3))
        if (id < 38 && std::find(painted.begin(), painted.end(), id) == painted.end()) fresh = id;
    }
    ASSERT_GE(fresh, 0) << "no card was shown that the spare set lacks";
    Fail(CardName(static_cast<std::size_t>(fresh)), c.ratio, c.failures);
    for (int attempt = 1; attempt <= 2; ++attempt) {
      SCOPED_TRACE("zoom " + std::to_string(attempt));
      const TableSnapshot before(form_);
      const bool zoomed = form_.SetPixelRatio(c.ratio);
      EXPECT_EQ(zoomed, attempt > c.failures);
      if (zoomed) break;
      EXPECT_EQ(form_.Dpr(), 1);
      EXPECT_EQ(test::Join(TableSnapshot(form_).Differences(before)), "nothing");
    }
    PlaysOn(c.failures < Always ? "after the zoom" : "at the ratio kept");
  }
  EXPECT_EQ(Invariants(), "nothing");
  if (c.failures >= Always) return;
  form_.mnStartClick();
  PlaysOn("after a new deal");
}

INSTANTIATE_TEST_SUITE_P(
    , PictureFailure,
    testing::Values(FailureCase{"first_use_at_ratio_1_once", Where::FirstUse, 1, 1},
                    FailureCase{"first_use_at_ratio_2_once", Where::FirstUse, 2, 1},
                    FailureCase{"first_use_at_ratio_1_twice", Where::FirstUse, 1, 2},
                    FailureCase{"first_use_at_ratio_2_always", Where::FirstUse, 2, Always},
                    FailureCase{"zoom_to_the_spare_at_ratio_2_once", Where::ZoomToSpare, 2, 1},
                    FailureCase{"zoom_to_the_spare_at_ratio_3_once", Where::ZoomToSpare, 3, 1},
                    FailureCase{"zoom_to_the_spare_at_ratio_2_always", Where::ZoomToSpare, 2, Always}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vesk
