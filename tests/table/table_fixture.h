// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window with its pictures and a deal laid out as the cards say, so a test
// can start any move from hands it writes down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/cards.h"
#include "table/tmainform.h"
#include "play/table_driver.h"
#include "table/table_snapshot.h"

namespace vesk::test {

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.FormCreate(11));
    f.play.ErrorLog.Path = std::string(VESK_ARTIFACTS) + "/VeskErr.Log";
  }

  // The deal as it stands after dealing: his cards at pack positions 1, 3, 5,
  // mine at 2, 4, 6, the trump card at 36 and every other card in between in
  // suit and rank order. The table shows the pack and both hands.
  void Deal(const Hand& my, const Hand& his, Card trumpCard, uint8_t myMove) {
    Data& d = f.data;
    std::vector<Card> used;
    for (std::size_t k = 1; k <= 3; ++k) {
      d.Pack[2 * k - 1] = his[k];
      d.Pack[2 * k] = my[k];
      used.push_back(his[k]);
      used.push_back(my[k]);
    }
    used.push_back(trumpCard);
    std::size_t pos = 7;
    for (uint8_t suit = 0; suit <= 3; ++suit)
      for (uint8_t rank = 6; rank <= 14; ++rank) {
        const Card c{suit, rank};
        if (std::find(used.begin(), used.end(), c) == used.end()) d.Pack[pos++] = c;
      }
    d.Pack[36] = trumpCard;
    for (std::size_t k = 37; k <= 42; ++k) d.Pack[k] = EmptyCard;
    d.PackPos = 6;
    d.Trump = trumpCard.Suit;
    d.MyHand = my;
    d.HisHand = his;
    d.MyMove = myMove;
    d.MyPoints = d.HisPoints = 0;
    d.LeadCount = 0;
    f.HideButton3();
    f.PaintBoxOnMouseUp = nullptr;
    f.Button3OnClick = nullptr;
    f.SetStatus(0, " ");
    f.SetStatus(1, " ");
    f.FillGreen(0, 0, 522, 390);
    f.DrawPack();
    for (std::size_t k = 1; k <= 3; ++k) f.DrawCard(d.CardPos[k].X, d.CardPos[k].Y, his[k]);
    f.DrawMy();
  }

  // The computer has led the cards of its hand slots (one or two) and the
  // human is asked to answer.
  void MyLead(std::vector<uint8_t> handSlots) {
    Data& d = f.data;
    d.MyMove = 1;
    d.MyPlayed = 0;
    for (uint8_t s : handSlots) {
      d.MyTable[d.MyPlayed + 1u] = d.MyHand[s];
      f.MoveCard(1, s, static_cast<uint8_t>(d.MyPlayed + 1), d.MyHand[s]);
      d.MyHand[s] = EmptyCard;
      ++d.MyPlayed;
    }
    d.LeadCount = static_cast<uint8_t>(handSlots.size());
    f.PromptHisMove();
  }

  // A release in the middle of the human's hand slot k (1..3) or table slot k (4..6).
  void ReleaseOn(std::size_t k) {
    const Point m = TableDriver::Middle(f.data.CardPos[k]);
    f.PaintBoxMouseUp(m.X, m.Y);
  }

  // Whether the part (l, t, r, b) of the table shows that part of the card drawn at corner.
  bool ShowsPart(Point corner, Card card, Rect part) const {
    const QImage& face = f.CardIL()[TableDriver::PictureIndex(card)];
    for (int32_t y = part.Top; y < part.Bottom; ++y)
      for (int32_t x = part.Left; x < part.Right; ++x)
        if ((f.PaintBox.Picture.Image().pixel(x, y) & 0xFFFFFF) !=
            (face.pixel(x - corner.X, y - corner.Y) & 0xFFFFFF))
          return false;
    return true;
  }
  bool AllGreen(Rect r) const {
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (!Green(x, y)) return false;
    return true;
  }
  bool Green(int32_t x, int32_t y) const {
    return f.PaintBox.Picture.Pixel(x, y) == TableGreen;
  }

  TMainForm f;
  TableDriver drive{f};
};

inline std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
  return out.empty() ? "nothing" : out;
}

}  // namespace vesk::test
