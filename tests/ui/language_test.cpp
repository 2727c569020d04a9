// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the player's language: every text the player reads comes
// through the translation and shows whole, in every language and at every
// zoom, while the table keeps (and the trace records) its English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "play/table_driver.h"
#include "rules/scoring.h"
#include "rules/trace.h"
#include "table/status_texts.h"
#include "table/table_scene.h"
#include "table/tmainform.h"
#include "ui/about_dlg.h"
#include "ui/first_start_dlg.h"
#include "ui/help_window.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/statistics_dlg.h"
#include "ui/statistics_keeper.h"
#include "ui/zoom.h"
#include "support/language_fit.h"

namespace vesk {
namespace {

using test::InLanguage;
using test::Shipped;
using test::TextRoom;
using test::WithPseudo;
using test::ExpectEveryTableTextFits;
using test::ExpectEveryTextWhole;
using test::Marked;

TEST(Language, TheDesktopsListChoosesTheFirstLanguageWeHaveAndEnglishEndsIt) {
  // `languages` is the desktop's list in order of preference; `taken` is the code of the
  // translation expected from it, empty where the program stays in English.
  struct Row {
    QStringList languages;
    const char* taken;
  };
  const Row rows[] = {
      {{"de-DE", "de-Latn-DE", "de"}, "de"},
      {{"pt-BR", "fr-CA", "fr"}, "fr"},     // no Portuguese: the next the desktop names
      {{"en-GB", "de"}, ""},                // English comes first: no translation
      {{"ja", "C"}, ""},                    // nothing we have
      {{"ru_RU"}, "ru"},
      {{}, ""},
  };
  for (const Row& r : rows) {
    // The choice is checked twice, as the return value and as what CurrentLanguage() reports
    // afterwards, since the two must agree. In the first row three forms of German all lead to the
    // one code "de".
    EXPECT_EQ(InstallTranslations(r.languages).toStdString(), r.taken) << r.languages.join(':').toStdString();
    EXPECT_EQ(CurrentLanguage().toStdString(), r.taken);
  }
  // An empty list takes any translation away again, so the text must come back just as it went in.
  InstallTranslations({});
  EXPECT_EQ(ShownText("Your turn").toStdString(), "Your turn");
}

TEST(Language, TheTableKeepsItsEnglishAndTheTraceIsTheSameInEveryLanguage) {
  // Plays one game and returns its trace; a null language means that no translation is installed.
  // Form and person are both seeded with 11, so deals and moves repeat and the language is the
  // only thing that differs between runs.
  auto play = [](const char* language) {
    std::ostringstream trace;
    {
      // Declared first in the block and therefore destroyed last, so the language stays in force
      // until the window and the form are gone.
      std::optional<InLanguage> in;
      if (language) in.emplace(language);
      TMainForm f;
      EXPECT_TRUE(f.FormCreate(11));
      f.play.ErrorLog.Path = std::string(VESK_ARTIFACTS) + "/VeskErr.Log";
      TraceWriter writer(trace);
      f.play.Listeners.Add(writer);
      MainWindow window(f);  // the screen shows the translation meanwhile
      TableDriver drive(f);
      Random person(11);
      f.mnStartClick();
      // Goes on while Step() returns an empty string, and for at most 3000 steps, so that a game
      // which does not end cannot hang the test.
      for (int step = 0; step < 3000 && drive.Step(person) == ""; ++step) {
      }
      // Guards the comparison itself: the status bar must show something other than the form's
      // English text, or equal traces would only prove that nothing had been translated.
      if (language) {
        EXPECT_NE(window.statusBar()->findChildren<QLabel*>()[0]->text().toStdString(), f.Status(0)) << language;
      }
    }
    return trace.str();
  };
  const std::string english = play(nullptr);
  // Two empty traces would be equal too, so the English one must first have more than 50 lines.
  ASSERT_GT(std::count(english.begin(), english.end(), '\n'), 50);
  for (const char* language : WithPseudo) EXPECT_EQ(play(language), english) << language;
}

TEST(Language, EveryTableTextIsTranslatedInEveryLanguage) {
  std::vector<std::string> texts = AllStatusTexts();
  // The points texts and the literals below join the status texts in one list, so each goes
  // through the same checks. The last literal has a path and a system message built into it, which
  // shows that a text with inserted parts is still recognised.
  for (const std::string& t : AllPointsTexts()) texts.push_back(t);
  for (const char* t : {"My card                 Your one", "Continue", "System is out of resources!",
                        "Critical error!  Send file \"VeskErr.Log\" to vesk@xolsoft.org",
                        "Critical error!  Send file \"VeskErr.Log\" to vesk@xolsoft.org\n\n"
                        "The log could not be written to \"/x/VeskErr.Log\": Permission denied."})
    texts.push_back(t);
  for (const char* language : Shipped) {
    InLanguage in(language);
    // Qt's own, for the standard buttons of the message boxes.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Yes") << language;
    for (const std::string& t : texts) {
      // A single space is the same in every language and would fail the check that the text has
      // changed.
      if (t == " ") continue;
      const QString shown = ShownText(t);
      EXPECT_NE(shown.toStdString(), t) << language << ": \"" << t << "\" is not translated";
      // The numbers and names a text carries come through.
      static const QRegularExpression carried(QStringLiteral("\\d+|VeskErr\\.Log|vesk@xolsoft\\.org|Permission denied"));
      // Takes each number, file name, address or system message out of the English and looks for
      // it in the translation. A text with "VeskErr.Log" in it, for instance, must still name that
      // file. Only presence is checked, not place, because word order differs between languages.
      for (auto m = carried.globalMatch(QString::fromStdString(t)); m.hasNext();) {
        const QString part = m.next().captured();
        EXPECT_TRUE(shown.contains(part)) << language << ": \"" << shown.toStdString() << "\" lost " << part.toStdString();
      }
    }
  }
}

// Each language's help: its own pages, with the anchors the English ones
// have, so that every link of the contents lands, and links that stay in the
// language's own folder.
TEST(Language, TheHelpIsThePlayersLanguagesWithEveryTopicOfTheEnglish) {
  const QString pages[] = {QStringLiteral("rules.html"), QStringLiteral("screen_reader.html")};
  // Reads one page, checks its links and returns its anchor names in page order. `folder` is where
  // links to other pages have to stay.
  auto anchors = [](const QString& resource, const QString& folder) {
    QFile page(resource);
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << resource.toStdString();
    const QString html = QString::fromUtf8(page.readAll());
    QStringList names, links;
    static const QRegularExpression name(QStringLiteral("<a name=\"([^\"]+)\">"));
    static const QRegularExpression link(QStringLiteral("<a href=\"#([^\"]+)\">"));
    for (auto m = name.globalMatch(html); m.hasNext();) names << m.next().captured(1);
    for (auto m = link.globalMatch(html); m.hasNext();) links << m.next().captured(1);
    // Each link within the page needs an anchor of that name on the same page.
    for (const QString& l : links) EXPECT_TRUE(names.contains(l)) << resource.toStdString() << ": #" << l.toStdString();
    // Links to other pages land on a page the program has, in the same language.
    static const QRegularExpression other(QStringLiteral("<a href=\"([^\"#:]+\\.html)\">"));
    for (auto m = other.globalMatch(html); m.hasNext();) {
      // The link is resolved as a browser would do it: "screen_reader.html" on
      // ":/help/de/rules.html" becomes "qrc:/help/de/screen_reader.html". Putting ':' before its
      // path gives the name under which QFile finds the resource.
      const QUrl to = QUrl(QStringLiteral("qrc") + resource).resolved(QUrl(m.next().captured(1)));
      EXPECT_TRUE(QFile::exists(QLatin1Char(':') + to.path())) << resource.toStdString() << " links to " << to.toString().toStdString();
      // section(0, -2) drops the last part of the path, so "/help/de/screen_reader.html" leaves
      // "/help/de". A link that climbed to the English pages would leave "/help" and fail.
      EXPECT_EQ(to.path().section(QLatin1Char('/'), 0, -2).toStdString(), folder.toStdString())
          << resource.toStdString() << " links to " << to.toString().toStdString();
    }
    return names;
  };
  HelpWindow english;  // makes the pages' resources known
  EXPECT_EQ(HelpTopic(RulesHelpContext).toString(), QStringLiteral("qrc:/help/rules.html"));
  for (const QString& page : pages) {
    const QStringList topics = anchors(QStringLiteral(":/help/") + page, QStringLiteral("/help"));
    // Makes sure the pattern finds anchors at all; otherwise the comparison below could pass with
    // two empty lists.
    ASSERT_GE(topics.size(), 3) << page.toStdString();
    for (const char* language : Shipped) {
      const QString folder = QStringLiteral("/help/") + QLatin1String(language);
      // Comparing whole lists demands the same anchors in the same order, so a topic that is
      // missing, extra or moved in a translation fails.
      EXPECT_EQ(anchors(QLatin1Char(':') + folder + QLatin1Char('/') + page, folder), topics) << language;
    }
  }
  for (const char* language : Shipped) {
    // Lives for one round of the loop, so each language is tried by itself.
    InLanguage in(language);
    const QUrl topic = HelpTopic(RulesHelpContext);
    EXPECT_EQ(topic.toString().toStdString(), std::string("qrc:/help/") + language + "/rules.html");
  }
  InLanguage pseudo("xx");  // no help of its own: the English pages
  EXPECT_EQ(HelpTopic(RulesHelpContext).toString(), QStringLiteral("qrc:/help/rules.html"));
}

// The screen-reader page quotes what the table and the status bar say; in
// each language it quotes them as the program says them there.
TEST(Language, TheScreenReaderPageQuotesTheReadingsOfItsLanguage) {
  HelpWindow help;  // makes the pages' resources known
  const char* const languages[] = {"", "de", "fr", "es", "ru", "pl"};
  for (const char* language : languages) {
    // For English, the empty string, nothing is installed and the texts come back as they stand in
    // the source.
    std::optional<InLanguage> in;
    if (*language) in.emplace(language);
    QFile page(*language ? QStringLiteral(":/help/%1/screen_reader.html").arg(QLatin1String(language))
                         : QStringLiteral(":/help/screen_reader.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << language;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // The page's source may break a line in the middle of a phrase, so every run of white space
    // becomes one space before the search.
    const QString text = QString::fromUtf8(page.readAll()).replace(space, QStringLiteral(" "));
    // Looks a text up in the context the table scene uses. `n` fills %n and picks the plural form;
    // the default -1 tells Qt that there is no number. A %1 stays in the result for arg() to fill.
    auto scene = [](const char* source, int n = -1) { return QCoreApplication::translate("vesk::TableScene", source, nullptr, n); };
    const QString nineOfClubs = TableScene::CardName(Card{Clubs, 9});
    // Built from the program's own translations, so a changed translation fails here until the
    // page quotes it anew. The counts 24, 3, 30, 2 and 0 matter: Russian, for one, uses different
    // plural forms for 24 and 30.
    const QString quoted[] = {
        scene("trump: %1").arg(nineOfClubs),
        scene("trump: %1").arg(TableScene::SuitName(Clubs)),
        scene("pack: %n cards", 24),
        scene("my hand: %n cards face down", 3),
        scene("my card: %1").arg(TableScene::CardName(Card{Spades, King})),
        TableScene::CardName(Card{Hearts, 9}),
        scene("pack spread face down: %n cards", 30),
        scene("My card: %1").arg(TableScene::CardName(Card{Spades, Ten})),
        scene("Your one: %1").arg(TableScene::CardName(Card{Hearts, Ace})),
        scene("my windows: %n", 2),
        scene("your windows: %n", 0),
        QCoreApplication::translate("vesk::TableView", "pick %1").arg(9),
        QCoreApplication::translate("vesk::TableView", "card table"),
        ShownText("I've got 14 points"),
        ShownText("You've got 6 points"),
        QCoreApplication::translate("vesk::MainWindow", "no points yet"),
        ShownText("My turn"),
        ShownText("Your turn"),
        ShownText("The trick is mine"),
        ShownText(DealEndText(1)),
        ShownText("Continue"),
        scene("my combination: %1").arg(ShownText("MOLODKA")),
        scene("your combination: %1").arg(ShownText("VESK")),
    };
    for (const QString& q : quoted)
      EXPECT_TRUE(text.contains(q)) << (*language ? language : "en") << ": the page does not quote \"" << q.toStdString() << '"';
  }
}

// A combination laid whole is read in the player's language, its name too;
// the table keeps the rules' English name.
struct CombinationReadingRow {
  // An empty `language` means English. `mine` chooses between "my combination" and "your
  // combination", `name` is the English name handed to the scene, and `reading` is the whole text
  // expected back.
  const char* language;
  bool mine;
  const char* name;
  const char* reading;
};

class CombinationReading : public testing::TestWithParam<CombinationReadingRow> {};

TEST_P(CombinationReading, NamesItInTheGlossarysWords) {
  const CombinationReadingRow& r = GetParam();
  std::optional<InLanguage> in;
  if (*r.language) in.emplace(r.language);
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  Data& d = form.data;
  // The position is set by hand, not played. Pack[36] is a club and Trump is set to clubs, so the
  // two agree.
  d.Pack[36] = Card{Clubs, 9};
  d.Trump = Clubs;
  d.PackPos = 12;
  // The hands are filled from index 1. Mine gets the aces of suits 0, 1 and 2, the other the
  // diamonds 5 + k, that is 6, 7 and 8, so no card occurs twice.
  for (uint8_t k = 1; k <= 3; ++k) {
    d.MyHand[k] = Card{static_cast<uint8_t>(k - 1), Ace};
    d.HisHand[k] = Card{Diamonds, static_cast<uint8_t>(5 + k)};
  }
  form.Button3OnClick = &TMainForm::EndParty;
  form.ShowButton3();
  TableScene scene;
  // The scene is given the English name and must translate it only when its items are read, which
  // happens through Items() below.
  scene.CombinationShown(d, Combination{r.mine, r.name, false});
  std::vector<std::string> readings;
  for (const SceneItem& item : scene.Items(form))
    if (item.kind == SceneItem::Kind::Combination) readings.push_back(item.name.toStdString());
  // Comparing with a list of one also checks that the combination is read exactly once.
  EXPECT_EQ(readings, std::vector<std::string>{r.reading});
}

// The rows cover both sides and all three names. The French reading has a space before the colon,
// so the pattern around the name must be translated as a whole and not merely its words.
INSTANTIATE_TEST_SUITE_P(
    Rows, CombinationReading,
    testing::Values(CombinationReadingRow{"", true, "MOSCOW VESK", "my combination: MOSCOW VESK"},
                    CombinationReadingRow{"", false, "MOLODKA", "your combination: MOLODKA"},
                    CombinationReadingRow{"de", true, "MOSCOW VESK", "meine Kombination: MOSKAUER VESK"},
                    CombinationReadingRow{"fr", false, "MOSCOW VESK", "votre combinaison : VESK DE MOSCOU"},
                    CombinationReadingRow{"es", true, "MOSCOW VESK", "mi combinación: VESK DE MOSCÚ"},
                    CombinationReadingRow{"ru", true, "MOLODKA", "моя комбинация: МОЛОДКА"},
                    CombinationReadingRow{"ru", false, "VESK", "ваша комбинация: ВЕСК"},
                    CombinationReadingRow{"pl", true, "MOLODKA", "moja kombinacja: MOŁODKA"},
                    CombinationReadingRow{"pl", false, "MOSCOW VESK", "twoja kombinacja: MOSKIEWSKI VESK"}),
    [](const testing::TestParamInfo<CombinationReadingRow>& p) {
      // A language can have several rows, so the index keeps the names apart, as in "ru_5" and
      // "ru_6". The empty code becomes "en".
      return std::string(*p.param.language ? p.param.language : "en") + "_" + std::to_string(p.index);
    });

struct FitCase {
  const char* language;
  int zoom;
};

class LanguageFit : public testing::TestWithParam<FitCase> {};

// Every status text, verdict label and counter fits its control.
TEST_P(LanguageFit, EveryTableTextFitsItsControl) {
  const FitCase& c = GetParam();
  // Installed before the form and the window are built, so that they are made and measured in that
  // language.
  InLanguage in(c.language);
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  MainWindow window(form, c.zoom);
  // If the window settled on another zoom, the texts would be measured at a size the case does not
  // name, so the test stops here.
  ASSERT_EQ(window.Zoom(), c.zoom);
  ExpectEveryTableTextFits(window, form);
}

// Pairs each language, the pseudo one included, with each zoom step, so a text that fits in one
// size but not in another fails under a name that tells both.
std::vector<FitCase> FitCases() {
  std::vector<FitCase> cases;
  for (const char* language : WithPseudo)
    for (int64_t zoom : ZoomSteps) cases.push_back({language, static_cast<int>(zoom)});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, testing::ValuesIn(FitCases()), [](const auto& row) {
  return std::string(row.param.language) + "_at_" + std::to_string(row.param.zoom);
});

class LanguageDialogs : public testing::TestWithParam<const char*> {};

// Each dialog is shown before it is checked, because the labels of the About box, for one, are
// fitted to their font only at the first show.
TEST_P(LanguageDialogs, ShowEveryTextWhole) {
  InLanguage in(GetParam());
  TAboutDlg about(nullptr, [] { return std::optional<uint64_t>(33554432); });
  about.show();
  ExpectEveryTextWhole(about, "About", false);
  TFirstStartDlg intro;
  intro.show();
  ExpectEveryTextWhole(intro, "Introduction", false);
  StatisticsDialog statistics({});
  statistics.show();
  ExpectEveryTextWhole(statistics, "Statistics", false);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageDialogs, testing::ValuesIn(Shipped),
                         [](const auto& row) { return std::string(row.param); });

// Every string of the window and the dialogs is translated and shows whole.
TEST(PseudoLanguage, EveryStringIsTranslatedAndShowsWhole) {
  // Texts that come through this pseudo translation carry a mark that Marked() recognises, so a
  // string that bypasses translation shows up without it.
  InLanguage in("xx");
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  MainWindow window(form);
  window.show();
  form.mnStartClick();
  ExpectEveryTextWhole(window, "main window");
  for (QAction* menu : window.menuBar()->actions()) {
    EXPECT_TRUE(Marked(menu->text())) << menu->text().toStdString();
    for (QAction* item : menu->menu()->actions()) {
      // Separators have no text and so no mark to look for.
      if (!item->isSeparator()) {
        EXPECT_TRUE(Marked(item->text())) << item->text().toStdString();
      }
    }
  }

  TAboutDlg about(nullptr, [] { return std::optional<uint64_t>(33554432); });
  about.show();
  ExpectEveryTextWhole(about, "About");
  TFirstStartDlg intro;
  intro.show();
  ExpectEveryTextWhole(intro, "Introduction");
  // With the problem of a damaged file, which the store tells in the player's language too.
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("Vesk.conf")).toStdString();
  QFile damaged(QString::fromStdString(path));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // Two lines in order and a third without "=", so that reading the file gives a problem to tell.
  damaged.write("[General]\nStartCount=3\nno sign\n");
  // Closing writes out what is still buffered; the store opens the file by its path and would
  // otherwise not find the text there.
  damaged.close();
  const SettingsStore store(path);
  StatisticsDialog::Hooks hooks;
  // The hook holds the store by reference; the store is declared before the dialog and so outlives
  // it.
  hooks.read = [&store] { return ReadStatistics(store.Read()); };
  StatisticsDialog statistics(hooks);
  statistics.show();
  // Without a visible problem line the check below would pass without having looked at that text.
  ASSERT_TRUE(statistics.Problem->isVisible());
  ExpectEveryTextWhole(statistics, "Statistics");
  HelpWindow help;
  // The help window is not opened here; only its title is checked, as this language has no pages
  // of its own.
  EXPECT_TRUE(Marked(help.windowTitle())) << help.windowTitle().toStdString();
}

}  // namespace
}  // namespace vesk
