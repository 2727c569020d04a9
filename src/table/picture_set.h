// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's pictures at one pixel ratio: the 38 card pictures (CardIL, by
// the index rule of DrawCard), the sideways back and the window mark. The
// back and the mark are made with the set; each card is painted when it is
// first asked for and kept from then on, so a card that could not be painted
// is painted again the next time it is asked for.
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "table/picture_list.h"

namespace vesk {

class PictureSet {
 public:
  // A picture by resource name at a ratio; null or of the wrong size when it cannot be made.
  using Source = std::function<QImage(const std::string& name, int dpr)>;
  static constexpr std::size_t CardCount = 38;
  // The ids pictures are drawn by: the cards' indices, then these.
  static constexpr uint16_t PackBackId = 38, WindowMarkId = 39;

  // The two pictures made with a set; a caller may paint them elsewhere first.
  struct Fixed {
    QImage packBack, windowMark;
  };
  // Our own art's, at dpr; throws when one cannot be made.
  static Fixed PaintFixed(int dpr);
  // Card picture i of our own art at dpr; throws when it cannot be made.
  static QImage PaintCard(std::size_t i, int dpr);

  PictureSet() = default;  // none: a form not made, or closed
  // The set at dpr, its pictures from source (our own art when it is null),
  // the back and the mark taken from fixed when it is given (painted at dpr).
  // Throws when the back or the mark cannot be made.
  PictureSet(int dpr, Source source, std::optional<Fixed> fixed = std::nullopt);

  bool Empty() const { return cards_.empty(); }
  int Dpr() const { return dpr_; }
  const PictureList& Cards() const { return cards_; }
  const QImage& PackBack() const { return packBack_; }
  const QImage& WindowMark() const { return windowMark_; }
  // The picture drawn by this id; throws when a card cannot be painted.
  const QImage& ById(uint16_t id) const;
  // Card i, painted elsewhere, in place of painting it at its first use.
  void Put(std::size_t i, QImage card) { cards_.Put(i, std::move(card)); }
  // Paints every card not painted yet, so that drawing cannot fail later;
  // throws when one cannot be, keeping those painted.
  void PaintAll() const;
  bool AllPainted() const { return cards_.AllMade(); }

 private:
  PictureList cards_;
  QImage packBack_, windowMark_;
  int dpr_ = 1;
};

}  // namespace vesk
