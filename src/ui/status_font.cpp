#include "ui/status_font.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <future>
#include <optional>
#include <system_error>
#include <utility>

namespace vesk {

namespace {

QFont Candidate(const QFont& base, const FaceCandidate& c) {
  QFont f = base;
  f.setFamilies({QString::fromLatin1(c.family)});
  f.setPixelSize(c.pixelSize);
  // Asking for the face's own width would send the condensed family to its wide sibling.
  if (c.stretch != 100) f.setStretch(c.stretch);
  return f;
}

}  // namespace

const std::vector<FaceCandidate>& StatusFaceCandidates() {
  // Narrow faces first at the designed size; smaller sizes only when no face fits.
  static const std::vector<FaceCandidate> candidates = {
      {"MS Sans Serif", 11},        {"DejaVu Sans Condensed", 11}, {"Liberation Sans Narrow", 11},
      {"DejaVu Sans", 11},          {"Liberation Sans", 11},
      {"DejaVu Sans", 11, QFont::SemiCondensed}, {"Liberation Sans", 11, QFont::SemiCondensed},
      {"DejaVu Sans Condensed", 10},
      {"Liberation Sans Narrow", 10}, {"DejaVu Sans", 10},         {"Liberation Sans", 10},
      {"DejaVu Sans", 9},           {"Liberation Sans", 9},
  };
  return candidates;
}

bool FaceInstalled(const QFont& font) {
  const QStringList asked = font.families();
  return !asked.isEmpty() && QFontInfo(font).family().compare(asked.front(), Qt::CaseInsensitive) == 0;
}

int PanelTextWidth(const QFont& font, const std::vector<std::string>& texts, int frame) {
  const QFontMetrics fm(font);
  int widest = 0;
  for (const std::string& t : texts)
    widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(t)));
  // A framed label sets its text in by half an "x", inside its sunken frame each side.
  return widest + fm.horizontalAdvance(QLatin1Char('x')) / 2 + 2 * frame;
}

namespace {

// The candidate ChooseStatusFont picks, or none when no candidate is installed.
std::optional<FaceCandidate> ChosenCandidate(const QFont& base, const std::vector<std::string>& texts,
                                             int panelWidth) {
  std::optional<FaceCandidate> best;
  int bestWidth = INT_MAX;
  for (const FaceCandidate& c : StatusFaceCandidates()) {
    const QFont f = Candidate(base, c);
    if (!FaceInstalled(f)) continue;
    const int width = PanelTextWidth(f, texts);
    if (width <= panelWidth) return c;
    if (width < bestWidth) {
      best = c;
      bestWidth = width;
    }
  }
  return best;
}

QFont FontOf(const QFont& base, const std::optional<FaceCandidate>& chosen) {
  if (chosen) return Candidate(base, *chosen);
  QFont f = base;
  f.setPixelSize(11);
  return f;
}

struct ChoiceAhead {
  QFont base;
  std::vector<std::string> texts;
  int panelWidth;
  // Only the candidate crosses back: the face is made on the thread that uses it.
  std::future<std::optional<FaceCandidate>> chosen;
};

std::optional<ChoiceAhead>& Ahead() {
  static std::optional<ChoiceAhead> ahead;
  return ahead;
}

}  // namespace

QFont ChooseStatusFont(const QFont& base, const std::vector<std::string>& texts, int panelWidth) {
  return FontOf(base, ChosenCandidate(base, texts, panelWidth));
}

void ChooseStatusFontAhead(const QFont& base, std::vector<std::string> texts, int panelWidth) {
  std::optional<ChoiceAhead>& ahead = Ahead();
  if (ahead && ahead->chosen.valid()) ahead->chosen.wait();
  ahead.reset();
  ChoiceAhead next{base, std::move(texts), panelWidth, {}};
  // The thread gets its own copies; the application's font is never shared with it.
  QFont own = base;
  own.setFamilies(base.families());
  try {
    next.chosen = std::async(std::launch::async, [own, texts = next.texts, panelWidth] {
      return ChosenCandidate(own, texts, panelWidth);
    });
  } catch (const std::system_error&) {
    return;  // no thread to spare: chosen when asked for
  }
  ahead = std::move(next);
  // Not taken by then: waited for and dropped as the application begins to close, while
  // its fonts are still there.
  static const bool dropped = [] {
    qAddPostRoutine([] { Ahead().reset(); });
    return true;
  }();
  (void)dropped;
}

QFont StatusFontFor(const QFont& base, const std::vector<std::string>& texts, int panelWidth) {
  std::optional<ChoiceAhead>& ahead = Ahead();
  if (ahead) {
    std::optional<ChoiceAhead> taken = std::move(ahead);
    ahead.reset();
    const std::optional<FaceCandidate> chosen = taken->chosen.get();
    if (taken->base == base && taken->texts == texts && taken->panelWidth == panelWidth)
      return FontOf(base, chosen);
  }
  return ChooseStatusFont(base, texts, panelWidth);
}

}  // namespace vesk
