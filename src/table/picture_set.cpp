// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/picture_set.h"

#include <stdexcept>

#include "card_art/card_art.h"
#include "rules/geometry.h"

namespace vesk {

namespace {
// The size wanted is in pixels, so a card at dpr 2 must be exactly 2 * CardWidth wide; a null
// picture or any other size throws.
QImage Checked(QImage picture, int w, int h, int dpr) {
  if (picture.isNull() || picture.width() != w * dpr || picture.height() != h * dpr)
    throw std::runtime_error("System is out of resources!");
  return picture;
}

// Faces by suit and rank, then the back and the empty slot.
std::string CardName(std::size_t i) {
  // Index 13 is suit 13 / 9 = 1 and place 13 % 9 = 4, so its name is "CARD14".
  return i < 36 ? "CARD" + std::to_string(i / 9 * 10 + i % 9) : i == 36 ? "SKIN0" : "EMPTY0";
}
}  // namespace

QImage PictureSet::PaintCard(std::size_t i, int dpr) {
  return Checked(PaintPicture(CardName(i), dpr), CardWidth, CardHeight, dpr);
}

PictureSet::Fixed PictureSet::PaintFixed(int dpr) {
  return {Checked(PaintPicture("SKINT0", dpr), BackWidth, BackHeight, dpr),
          Checked(PaintPicture("BRKWIN", dpr), WindowMarkWidth, WindowMarkHeight, dpr)};
}

PictureSet::PictureSet(int dpr, Source source, std::optional<Fixed> fixed) : dpr_(dpr) {
  auto load = [source = std::move(source), dpr](const std::string& name, int w, int h) {
    return Checked(source ? source(name, dpr) : PaintPicture(name, dpr), w, h, dpr);
  };
  if (fixed) {
    packBack_ = std::move(fixed->packBack);
    windowMark_ = std::move(fixed->windowMark);
  } else {
    packBack_ = load("SKINT0", BackWidth, BackHeight);
    windowMark_ = load("BRKWIN", WindowMarkWidth, WindowMarkHeight);
  }
  // Reset paints nothing. The maker keeps its own copy of load, with source and dpr, because it
  // runs long after this constructor has returned.
  cards_.Reset(CardCount, [load](std::size_t i) { return load(CardName(i), CardWidth, CardHeight); });
}

// An unknown id, or a card's id in an empty set, gives the shared null picture instead of
// throwing.
const QImage& PictureSet::ById(uint16_t id) const {
  if (id == PackBackId) return packBack_;
  if (id == WindowMarkId) return windowMark_;
  static const QImage none;
  return id < cards_.size() ? cards_[id] : none;
}

void PictureSet::PaintAll() const {
  // Indexing does the painting. If card i throws, those before it stay made and a later call
  // passes over them.
  for (std::size_t i = 0; i < cards_.size() && !AllPainted(); ++i) (void)cards_[i];
}

}  // namespace vesk
