#include "ui/status_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <climits>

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

int PanelTextWidth(const QFont& font, const std::vector<std::string>& texts) {
  const QFontMetrics fm(font);
  int widest = 0;
  for (const std::string& t : texts)
    widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(t)));
  // A framed label sets its text in by half an "x", inside a one-pixel sunken frame each side.
  return widest + fm.horizontalAdvance(QLatin1Char('x')) / 2 + 2;
}

QFont ChooseStatusFont(const QFont& base, const std::vector<std::string>& texts, int panelWidth) {
  QFont best = base;
  int bestWidth = INT_MAX;
  for (const FaceCandidate& c : StatusFaceCandidates()) {
    const QFont f = Candidate(base, c);
    if (!FaceInstalled(f)) continue;
    const int width = PanelTextWidth(f, texts);
    if (width <= panelWidth) return f;
    if (width < bestWidth) {
      best = f;
      bestWidth = width;
    }
  }
  if (bestWidth == INT_MAX) best.setPixelSize(11);
  return best;
}

}  // namespace vesk
