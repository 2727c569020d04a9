// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces: corner indices, pip layouts, the large ace and the court panel.
#include <vector>

#include "card_art/card_art_paint.h"

namespace vesk::art {

namespace {

constexpr int CardW = 71, CardH = 96;

// Columns and rows of the pips; the card is symmetric about its centre.
constexpr qreal Left = 23, Middle = 35.5, Right = 48;
constexpr qreal Top = 18, Bottom = CardH - Top;
constexpr qreal Row2 = Top + (Bottom - Top) / 3, Row3 = Top + 2 * (Bottom - Top) / 3;
constexpr qreal Centre = CardH / 2.0;
constexpr qreal PipWidth = 11;

// The ten ranks above the king here but is still a ten, so index by number.
QString RankLabel(int rank) {
  switch (rank) {
    case Jack: return "J";
    case Queen: return "Q";
    case King: return "K";
    case Ten: return "10";
    case Ace: return "A";
    default: return QString::number(rank);
  }
}

int PipCount(int rank) { return rank == Ten ? 10 : rank; }

struct Pip {
  qreal x, y;
};

// Classic layouts; pips below the centre line are turned.
std::vector<Pip> Layout(int pips) {
  std::vector<Pip> out = {{Left, Top}, {Right, Top}, {Left, Bottom}, {Right, Bottom}};
  switch (pips) {
    case 6:
    case 7:
    case 8:
      out.push_back({Left, Centre});
      out.push_back({Right, Centre});
      if (pips >= 7) out.push_back({Middle, (Top + Centre) / 2});
      if (pips == 8) out.push_back({Middle, (Bottom + Centre) / 2});
      break;
    case 9:
    case 10:
      for (qreal y : {Row2, Row3}) {
        out.push_back({Left, y});
        out.push_back({Right, y});
      }
      if (pips == 9) {
        out.push_back({Middle, Centre});
      } else {
        out.push_back({Middle, (Top + Row2) / 2});
        out.push_back({Middle, (Row3 + Bottom) / 2});
      }
      break;
    default:
      break;
  }
  return out;
}

// Rank over suit sign, made once and laid down twice so the two corners match exactly.
QImage Index(int suit, int rank, int dpr) {
  QImage layer = NewLayer(14, 27, dpr);
  QPainter p(&layer);
  p.setRenderHint(QPainter::Antialiasing);
  const QString label = RankLabel(rank);
  const qreal w = label.size() > 1 ? 11 : 9;
  PaintFittedText(p, label, QRectF(7.5 - w / 2, 3, w, 9), SuitColor(suit));
  // A 6 and a 9 are one another turned; where only a corner shows, the line
  // under the figure tells which way up it is read.
  const bool underlined = rank == 6 || rank == 9;
  if (underlined) p.fillRect(QRectF(4, 13, 7, 1), SuitColor(suit));
  PaintPip(p, suit, QPointF(7.5, underlined ? 19 : 18), 8);
  p.end();
  return layer;
}

void PaintAce(QPainter& p, int suit) {
  const qreal width = suit == Spades ? 36 : 30;
  PaintPip(p, suit, QPointF(CardW / 2.0, Centre), width);
  if (suit == Spades) {
    // A fine white line inside the large spade, the one ornament of the pack.
    p.save();
    p.translate(CardW / 2.0, Centre);
    p.scale(width * 0.78 / 100.0, width * 0.78 / 100.0);
    p.translate(-50, -50);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 100.0 / (width * 0.78) * 0.9));
    p.drawPath(SuitPath(Spades));
    p.restore();
  }
}

}  // namespace

void PaintFace(QPainter& p, int suit, int rank, int dpr) {
  p.setRenderHint(QPainter::Antialiasing);
  const QImage index = Index(suit, rank, dpr);
  p.drawImage(QPoint(1, 1), index);
  p.drawImage(QPoint(CardW - 1 - index.width() / dpr, CardH - 1 - index.height() / dpr),
              Turned(index));

  if (rank == Jack || rank == Queen || rank == King) {
    PaintCourt(p, suit, rank, QRect(15, 10, 41, 76), dpr);
  } else if (rank == Ace) {
    PaintAce(p, suit);
  } else {
    for (const Pip& pip : Layout(PipCount(rank)))
      PaintPip(p, suit, QPointF(pip.x, pip.y), PipWidth, pip.y > Centre);
  }
}

}  // namespace vesk::art
