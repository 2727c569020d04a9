// SPDX-License-Identifier: GPL-3.0-or-later
// The translated texts show whole on dense screens too, where the faces are
// set at device pixels and their widths in the window's pixels no longer
// follow the size exactly.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/language_fit.h"
#include "support/started.h"
#include "ui/about_dlg.h"
#include "ui/first_start_dlg.h"
#include "ui/statistics_dlg.h"
#include "ui/zoom.h"

namespace vesk::test {
namespace {

// Checks that translated texts fit on the screens named dense and fractional. One suite starts the
// whole program for each language, screen and zoom step and checks the main window's texts; the
// other shows three dialogs for each language and screen. Two functions build the case lists, and
// both tests confirm the screen's pixel ratio before they measure, since a window on the wrong
// screen would prove nothing.
struct DenseFitCase {
  const char* language;
  const char* screen;
  int zoom;
};

class DenseLanguageFit : public testing::TestWithParam<DenseFitCase> {};

// Every table text fits its control.
TEST_P(DenseLanguageFit, EveryTableTextFits) {
  // The language is set before the program starts, so the window is built with its texts. The zoom
  // goes in through the settings file, which Started writes before it creates the window.
  const DenseFitCase& c = GetParam();
  InLanguage in(c.language);
  Started s(c.screen, QByteArray("[General]\nZoom=") + QByteArray::number(c.zoom) + '\n');
  ASSERT_EQ(s.Window().screen()->devicePixelRatio(), Screen(c.screen)->devicePixelRatio());
  // A zoom that was not taken over would leave the texts measured at another size, so the test
  // stops here.
  ASSERT_EQ(s.Window().Zoom(), c.zoom);
  ExpectEveryTableTextFits(s.Window(), s.Form());
}

std::vector<DenseFitCase> DenseFitCases() {
  std::vector<DenseFitCase> cases;
  for (const char* language : WithPseudo)
    for (int64_t zoom : ZoomSteps) {
      // The dense screen has no room for the largest step.
      if (zoom < 300) cases.push_back({language, "dense", static_cast<int>(zoom)});
      // Added for every step, so a step of 250 gives two cases for a language and 300 only this
      // one.
      cases.push_back({language, "fractional", static_cast<int>(zoom)});
    }
  return cases;
}

// The name joins all three fields, because googletest requires the names within a suite to be
// unique.
INSTANTIATE_TEST_SUITE_P(Languages, DenseLanguageFit, testing::ValuesIn(DenseFitCases()), [](const auto& row) {
  return std::string(row.param.language) + "_on_" + row.param.screen + "_at_" + std::to_string(row.param.zoom);
});

struct DenseDialogsCase {
  const char* language;
  const char* screen;
};

class DenseLanguageDialogs : public testing::TestWithParam<DenseDialogsCase> {};

TEST_P(DenseLanguageDialogs, ShowEveryTextWhole) {
  const DenseDialogsCase& c = GetParam();
  InLanguage in(c.language);
  // The dialog gets a fixed number, so its text has the same length on every machine.
  TAboutDlg about(nullptr, [] { return std::optional<uint64_t>(33554432); });
  TFirstStartDlg intro;
  StatisticsDialog statistics({});
  const std::pair<QWidget*, const char*> dialogs[] = {{&about, "About"}, {&intro, "Introduction"}, {&statistics, "Statistics"}};
  for (auto [dialog, name] : dialogs) {
    // Screen and position are set before show, so that the dialog is laid out at that screen's
    // density from the start.
    dialog->setScreen(Screen(c.screen));
    dialog->move(Screen(c.screen)->availableGeometry().topLeft() + QPoint(40, 40));
    dialog->show();
    ASSERT_EQ(dialog->devicePixelRatioF(), Screen(c.screen)->devicePixelRatio()) << name;
    ExpectEveryTextWhole(*dialog, name, false);
  }
}

// Takes the languages in Shipped, not those in WithPseudo, and has no zoom, as the dialogs are
// shown without a main window.
std::vector<DenseDialogsCase> DenseDialogsCases() {
  std::vector<DenseDialogsCase> cases;
  for (const char* language : Shipped)
    for (const char* screen : {"dense", "fractional"}) cases.push_back({language, screen});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, DenseLanguageDialogs, testing::ValuesIn(DenseDialogsCases()), [](const auto& row) {
  return std::string(row.param.language) + "_on_" + row.param.screen;
});

}  // namespace
}  // namespace vesk::test
