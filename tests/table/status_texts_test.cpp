// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/status_texts.h"

#include <gtest/gtest.h>

#include <set>

#include "play/table_driver.h"
#include "table/tmainform.h"

namespace vesk {
namespace {

// The window sizes its status face from this list, so a text the panels show
// that it lacks could be cut. Whole matches show most of them.
TEST(StatusTexts, EveryTextPlayShowsIsListed) {
  const std::vector<std::string> all = AllStatusTexts();
  const std::set<std::string> listed(all.begin(), all.end());
  std::set<std::string> seen;
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    TMainForm f;
    ASSERT_TRUE(f.FormCreate(seed));
    f.play.ErrorLog.Path = std::string(VESK_ARTIFACTS) + "/VeskErr.Log";
    TableDriver drive(f);
    Random person(seed);
    f.mnStartClick();
    for (int step = 0; step < 5000; ++step) {
      for (int panel : {0, 1}) {
        seen.insert(f.Status(panel));
        EXPECT_TRUE(listed.count(f.Status(panel))) << "seed " << seed << ": \"" << f.Status(panel) << '"';
      }
      const std::string made = drive.Step(person);
      if (made == "idle") break;
      ASSERT_EQ(made, "") << "seed " << seed;
    }
  }
  EXPECT_GT(seen.size(), 10u) << "the matches showed too few texts to tell anything";
}

}  // namespace
}  // namespace vesk
