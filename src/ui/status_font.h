#pragma once
// The face of the status panels and the table's small texts: the first of our
// candidates that is installed and shows every status text whole in its panel.
#include <QFont>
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
// candidate whose widest text is narrowest.
QFont ChooseStatusFont(const QFont& base, const std::vector<std::string>& texts, int panelWidth);

// Starts ChooseStatusFont on another thread, so that the measuring overlaps
// what the start-up does meanwhile. GUI thread only.
void ChooseStatusFontAhead(const QFont& base, std::vector<std::string> texts, int panelWidth);

// What ChooseStatusFont gives: the choice made ahead when it was asked with
// these same arguments (handed out once; waited for if unfinished), else made now.
QFont StatusFontFor(const QFont& base, const std::vector<std::string>& texts, int panelWidth);

// The face at px pixels times the zoom. Half pixels (150 % and 250 %) are
// given in points, at dpi: a pixel size is whole.
QFont ZoomedFont(QFont f, double px, int zoom, int dpi);

// The status face at the zoom: face at px pixels times the zoom. Text does not
// widen exactly with the size (the face is fitted to whole pixels), so where
// the widest text would no longer fit a label of labelWidth with a frame of
// frame pixels, the face is set a little smaller until it does.
QFont ZoomedStatusFont(const QFont& face, int px, int zoom, int dpi, const std::vector<std::string>& texts,
                       int labelWidth, int frame);

// Starts ZoomedStatusFont on another thread for the face ChooseStatusFontAhead
// chooses, once it has chosen, with that choice's texts: a window restored
// at a zoom measures them all again at its size. GUI thread only.
void ZoomStatusFontAhead(int zoom, int dpi, int labelWidth, int frame);

// What ZoomedStatusFont gives: the one made ahead when it was asked for this
// same face and question (handed out once; waited for if unfinished), else made now.
QFont ZoomedStatusFontFor(const QFont& face, int px, int zoom, int dpi, const std::vector<std::string>& texts,
                          int labelWidth, int frame);

}  // namespace vesk
