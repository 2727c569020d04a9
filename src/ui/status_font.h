// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face of the status panels and the table's small texts: the first of our
// candidates that is installed and shows every status text whole in its panel.
#include <QFont>
#include <optional>
#include <string>
#include <vector>

namespace vesk {

struct FaceCandidate {
  const char* family;
  int pixelSize;
  int stretch = 100;  // per cent of the face's own width; the font system narrows it when asked
};

// The faces tried, best first.
const std::vector<FaceCandidate>& StatusFaceCandidates();

// Whether the family asked for is the one the font system gives.
bool FaceInstalled(const QFont& font);

// The widest of the texts on a status panel with a sunken frame of frame
// pixels, label indent and frame included.
int PanelTextWidth(const QFont& font, const std::vector<std::string>& texts, int frame = 1);

// The first candidate, derived from base, that is installed and in which
// every text fits a panel of panelWidth pixels; when none fits, the installed
// first candidate that holds them narrowed (to no less than 75 %, then 60 %
// of its width), else the narrowest at 60 %.
QFont ChooseStatusFont(const QFont& base, const std::vector<std::string>& texts, int panelWidth);

// The face at px pixels times the zoom. Half pixels (150 % and 250 %) are
// given in points, at dpi: a pixel size is whole.
QFont ZoomedFont(QFont f, double px, int zoom, int dpi);

// The status face at the zoom: face at px pixels times the zoom. Text does not
// widen exactly with the size (the face is fitted to whole pixels), so where
// the widest text would no longer fit a label of labelWidth with a frame of
// frame pixels, the face is set a little smaller until it does.
QFont ZoomedStatusFont(const QFont& face, int px, int zoom, int dpi, const std::vector<std::string>& texts,
                       int labelWidth, int frame);

// The face's own size in pixels; 11 when it is given in points.
inline int StatusPixels(const QFont& face) { return face.pixelSize() > 0 ? face.pixelSize() : 11; }

// What ChooseStatusFont and ZoomedStatusFont give a window made at zoom,
// worked out without making the fonts, which belong to the thread that uses
// them: the candidate chosen (none when none is installed) and the size the
// face is fitted at before the zoom.
struct StatusFaceChoice {
  std::optional<FaceCandidate> chosen;
  double zoomedPixels = 0;
};
StatusFaceChoice ChooseStatusFaces(const QFont& base, const std::vector<std::string>& texts, int panelWidth,
                                   int zoom, int dpi, int labelWidth, int frame);
// The face at 100 %: ChooseStatusFont's answer.
QFont StatusFontOf(const QFont& base, const StatusFaceChoice& choice);

// font, or where the widest of texts is wider than room pixels, font
// narrowed until it fits (down to 60 % of its width), and then made smaller
// as well (down to 60 % of its size): a label's translation is never cut.
QFont NarrowedToFit(QFont font, const std::vector<std::string>& texts, int room);

}  // namespace vesk
