// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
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

namespace {
// A framed label sets its text in by half an "x", inside its sunken frame each side.
int PanelInset(const QFontMetrics& fm, int frame) { return fm.horizontalAdvance(QLatin1Char('x')) / 2 + 2 * frame; }
}  // namespace

int PanelTextWidth(const QFont& font, const std::vector<std::string>& texts, int frame) {
  const QFontMetrics fm(font);
  int widest = 0;
  for (const std::string& t : texts)
    widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(t)));
  return widest + PanelInset(fm, frame);
}

namespace {

// Narrower than this a face is hard to read.
constexpr int MinimumStretch = 60;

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
  if (!best) return best;
  // A translation longer than any face holds: a face narrowed further, the
  // designed sizes first and as little as will do, rather than a text cut.
  for (int floor : {75, MinimumStretch})
    for (const FaceCandidate& c : StatusFaceCandidates()) {
      if (!FaceInstalled(Candidate(base, c))) continue;
      for (int stretch = std::min(c.stretch, 99); stretch >= floor; --stretch) {
        FaceCandidate narrowed = c;
        narrowed.stretch = stretch;
        if (PanelTextWidth(Candidate(base, narrowed), texts) <= panelWidth) return narrowed;
      }
    }
  best->stretch = MinimumStretch;
  return best;
}

QFont FontOf(const QFont& base, const std::optional<FaceCandidate>& chosen) {
  if (chosen) return Candidate(base, *chosen);
  QFont f = base;
  f.setPixelSize(11);
  return f;
}

// Whether every text fits a framed label of labelWidth, as PanelTextWidth
// measures; the first that does not ends the measuring.
bool EveryTextFits(const QFont& font, const std::vector<QString>& texts, int labelWidth, int frame) {
  const QFontMetrics fm(font);
  const int room = labelWidth - PanelInset(fm, frame);
  return room >= 0 &&
         std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return fm.horizontalAdvance(t) <= room; });
}

// The size, in pixels before the zoom, that ZoomedStatusFont sets the face at.
double FittedPixels(const QFont& face, int px, int zoom, int dpi, const std::vector<std::string>& texts,
                    int labelWidth, int frame) {
  if (zoom == 100) return px;
  // Longest first: a size too large is then told by one of the first few,
  // and only the size that fits measures them all.
  std::vector<QString> longestFirst;
  longestFirst.reserve(texts.size());
  for (const std::string& t : texts) longestFirst.push_back(QString::fromStdString(t));
  std::stable_sort(longestFirst.begin(), longestFirst.end(),
                   [](const QString& a, const QString& b) { return a.size() > b.size(); });
  double smaller = px;
  for (QFont f = ZoomedFont(face, px, zoom, dpi);
       smaller > px * 0.9 && !EveryTextFits(f, longestFirst, labelWidth, frame);) {
    smaller -= 0.125;
    f = ZoomedFont(face, smaller, zoom, dpi);
  }
  return smaller;
}

}  // namespace

QFont ChooseStatusFont(const QFont& base, const std::vector<std::string>& texts, int panelWidth) {
  return FontOf(base, ChosenCandidate(base, texts, panelWidth));
}

QFont ZoomedFont(QFont f, double px, int zoom, int dpi) {
  const double zoomed = px * zoom / 100.0;
  if (zoomed == std::floor(zoomed))
    f.setPixelSize(static_cast<int>(zoomed));
  else
    f.setPointSizeF(zoomed * 72.0 / std::max(1, dpi));
  return f;
}

QFont ZoomedStatusFont(const QFont& face, int px, int zoom, int dpi, const std::vector<std::string>& texts,
                       int labelWidth, int frame) {
  return ZoomedFont(face, FittedPixels(face, px, zoom, dpi, texts, labelWidth, frame), zoom, dpi);
}

StatusFaceChoice ChooseStatusFaces(const QFont& base, const std::vector<std::string>& texts, int panelWidth,
                                   int zoom, int dpi, int labelWidth, int frame) {
  StatusFaceChoice c{ChosenCandidate(base, texts, panelWidth), 0};
  const QFont face = FontOf(base, c.chosen);
  c.zoomedPixels = FittedPixels(face, StatusPixels(face), zoom, dpi, texts, labelWidth, frame);
  return c;
}

QFont StatusFontOf(const QFont& base, const StatusFaceChoice& choice) { return FontOf(base, choice.chosen); }

QFont NarrowedToFit(QFont font, const std::vector<std::string>& texts, int room) {
  auto fits = [&texts, room](const QFont& f) {
    const QFontMetrics fm(f);
    return std::all_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return fm.horizontalAdvance(QString::fromStdString(t)) <= room; });
  };
  if (fits(font)) return font;
  // Narrower first, and only then smaller, down to 60 % of each.
  const int designed = font.stretch() > 0 ? std::min(font.stretch(), 100) : 100;
  const bool inPixels = font.pixelSize() > 0;
  const double size = inPixels ? font.pixelSize() : font.pointSizeF();
  for (double s = size; s >= size * 0.6; s -= inPixels ? 1.0 : 0.5) {
    if (inPixels)
      font.setPixelSize(static_cast<int>(s));
    else
      font.setPointSizeF(s);
    for (int stretch = designed - 1; stretch >= MinimumStretch; --stretch) {
      font.setStretch(stretch);
      if (fits(font)) return font;
    }
  }
  return font;
}

}  // namespace vesk
