// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The human side of self-play: a seeded random player that acts only as a
// person can, by releases at points of the table picture and presses of
// Continue. It reads the state to choose where to click. In the end it makes
// only legal choices, but on the way it also clicks where nothing is, takes
// laid cards back, tries cards that are refused, presses Continue too early,
// leads pairs when it may and picks every part of the fan. It holds its own
// small model of what each click must do and reports any click that does
// something else.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/random.h"
#include "play/invariants.h"
#include "table/tmainform.h"

namespace vesk {

class SelfPlayer {
 public:
  SelfPlayer(TMainForm& form, uint64_t seed);

  // Makes one event: a release on the table or a press of Continue. Returns
  // false when there is nothing left to do (the verdict is shown).
  bool Step(Event& made);
  // Forgets the choice in progress ("&New deal" was chosen).
  void Reset() { planned_ = false; }
  // A number from the player's own source, 0 to n - 1.
  uint32_t Draw(uint32_t n) { return rnd_(n); }

  // What a click did that the player's model says it must not.
  std::vector<std::string> Problems;

 private:
  struct Snapshot {
    Hand myHand, hisHand, myTable, hisTable;
    uint8_t hisChosen, myPlayed;
    uint16_t packPos, myPoints, hisPoints;
    Phase phase;
    std::string status0, status1;
    bool button;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() const;
  void Release(int32_t x, int32_t y);
  void Press();
  void Expect(bool holds, const std::string& what);

  void PickFromFan();
  void Choose(Event& made);
  void Plan();
  // A point inside the hit area of a card at corner p, edges included now and then.
  void PointIn(Point p, int32_t& x, int32_t& y);
  void PointNowhere(int32_t& x, int32_t& y);
  bool Refused(Card c) const;
  bool Laid(Card c) const;
  bool Wanted(Card c) const;
  void LayCard(std::size_t slot);
  void TakeBack(std::size_t slot);
  bool TryRefused();  // false when every card may be laid

  TMainForm& f_;
  Data& d_;
  Random rnd_;
  bool planned_ = false;
  std::vector<Card> target_;  // the cards this choice ends with
};

}  // namespace vesk
