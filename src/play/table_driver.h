// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the card table the way a person does: it looks at the picture to find
// a card, releases the mouse over it, presses Continue and picks from the fan.
// Every action goes through the handlers the window forwards to
// (PaintBoxMouseUp, Button3Click); the state is only read, to know what the
// person holds and what the rules allow. Tests and the plain player share it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "rules/hand.h"
#include "rules/random.h"
#include "table/tmainform.h"

namespace vesk {

class TableDriver {
 public:
  explicit TableDriver(TMainForm& form) : f_(form) {}

  // --- looking at the table ---------------------------------------------------

  // Whether the picture at corner shows this card's face (or the back, or the
  // empty slot) inside its frame, pixel for pixel.
  bool Shows(Point corner, Card card) const {
    const std::size_t index = PictureIndex(card);
    if (index >= f_.CardIL().size()) return false;
    const QImage& face = f_.CardIL()[index];
    const QImage& table = f_.PaintBox.Picture.Image();
    const int d = f_.PaintBox.Picture.Dpr();
    // Inside the one-pixel frame that DrawCard paints over the picture.
    const int left = corner.X * d + d, right = corner.X * d + (CardWidth - 1) * d;
    if (left < 0 || right > table.width()) return false;
    // Opaque 32-bit pictures compare by rows; anything else pixel by pixel.
    const bool rows = table.depth() == 32 && face.depth() == 32 && !table.hasAlphaChannel() &&
                      !face.hasAlphaChannel();
    for (int y = d; y < (CardHeight - 1) * d; ++y) {
      const int ty = corner.Y * d + y;
      if (ty < 0 || ty >= table.height()) return false;
      if (rows) {
        const auto* t = reinterpret_cast<const QRgb*>(table.constScanLine(ty)) + left;
        const auto* f = reinterpret_cast<const QRgb*>(face.constScanLine(y)) + d;
        for (int x = 0; x < right - left; ++x)
          if ((t[x] ^ f[x]) & 0xFFFFFF) return false;
        continue;
      }
      for (int x = d; x < (CardWidth - 1) * d; ++x)
        if ((table.pixel(corner.X * d + x, ty) & 0xFFFFFF) != (face.pixel(x, y) & 0xFFFFFF))
          return false;
    }
    return true;
  }

  // The corner of the human's hand slot (1..3) or table slot (4..6) whose
  // picture shows this real card.
  std::optional<Point> Find(Card card) const {
    if (!IsRealCard(card)) return std::nullopt;
    for (std::size_t i = 1; i <= 6; ++i)
      if (Shows(f_.data.CardPos[i], card)) return f_.data.CardPos[i];
    return std::nullopt;
  }

  // The middle of a card picture, where a person releases the mouse.
  static Point Middle(Point corner) { return Point{corner.X + CardWidth / 2, corner.Y + CardHeight / 2}; }

  // --- acting ---------------------------------------------------------------------

  void Release(int32_t x, int32_t y) { f_.PaintBoxMouseUp(x, y); }
  void Continue() { f_.Button3Click(); }
  // A point of the fan; any column of it picks some card.
  void PickFromFan(int32_t x = 400, int32_t y = 50) { Release(x, y); }

  // Releases the mouse over the card where the table shows it; false when it
  // is not shown in the human's reach.
  bool Click(Card card) {
    const std::optional<Point> at = Find(card);
    if (!at) return false;
    const Point m = Middle(*at);
    Release(m.X, m.Y);
    return true;
  }

  // --- what the table offers ----------------------------------------------------

  bool Drawing() const { return f_.PaintBoxOnMouseUp == &TMainForm::WhoFirstClick; }
  bool Choosing() const { return f_.PaintBoxOnMouseUp == &TMainForm::ChooseCard; }
  bool ContinueOffered() const { return f_.Button3.Visible && f_.Button3OnClick != nullptr; }
  bool TrickShown() const {
    return ContinueOffered() && f_.Button3OnClick == &TMainForm::EndParty && !Choosing();
  }
  bool DealScored() const { return ContinueOffered() && f_.Button3OnClick == &TMainForm::EndGame; }

  // A choice the rules allow: answering, as many cards as were led; leading,
  // one card, or now and then a pair of one suit when the hand has one.
  std::vector<Card> Choose(Random& rnd) const {
    const Data& d = f_.data;
    std::vector<Card> held;
    for (std::size_t k = 1; k <= 3; ++k)
      if (IsRealCard(d.HisHand[k])) held.push_back(d.HisHand[k]);
    std::vector<Card> chosen;
    if (held.empty()) return chosen;
    const std::size_t want = d.MyMove ? d.LeadCount : 1;
    if (!d.MyMove && d.LeadCount == 3 && rnd(2) == 0) {
      for (std::size_t a = 0; a < held.size(); ++a)
        for (std::size_t b = a + 1; b < held.size(); ++b)
          if (chosen.empty() && held[a].Suit == held[b].Suit) chosen = {held[b], held[a]};
      if (!chosen.empty()) return chosen;
    }
    while (chosen.size() < want && !held.empty()) {
      const std::size_t i = rnd(static_cast<uint32_t>(held.size()));
      chosen.push_back(held[i]);
      held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return chosen;
  }

  // The human's whole choice: sometimes a card laid and taken back first,
  // then the chosen cards, then Continue. Empty when all went as a person
  // would see it, otherwise what failed.
  std::string PlayChoice(Random& rnd) {
    const std::vector<Card> chosen = Choose(rnd);
    if (chosen.empty()) return "no card to choose";
    if (rnd(4) == 0) {
      if (!Click(chosen.front())) return "card not shown in the hand";
      if (!Click(chosen.front())) return "laid card not shown on the table";
    }
    for (Card c : chosen)
      if (!Click(c)) return "card not shown in the hand";
    if (!ContinueOffered()) return "Continue not offered after the choice";
    Continue();
    if (Choosing()) return "the choice was not accepted";
    return {};
  }

  // One step as a person takes it: a pick from the fan, a whole choice, or a
  // press of Continue. Empty when a step was taken; "idle" when nothing
  // answers any more (the match is over); otherwise what failed.
  std::string Step(Random& rnd) {
    if (Drawing()) {
      PickFromFan();
      return Drawing() ? "the fan did not take the pick" : std::string();
    }
    if (Choosing()) return PlayChoice(rnd);
    if (ContinueOffered()) {
      Continue();
      return {};
    }
    return "idle";
  }

  static std::size_t PictureIndex(Card card) {
    if (card.Rank == 1) return 36;
    if (card.Rank == 5) return 37;
    if (!IsRealCard(card)) return 38;
    return static_cast<std::size_t>(card.Suit) * 9 + (card.Rank - 6);
  }

 private:
  TMainForm& f_;
};

}  // namespace vesk
