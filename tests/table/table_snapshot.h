// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A copy of everything a handler may change, to show that one changed nothing.
#include <string>
#include <vector>

#include <QImage>

#include "table/tmainform.h"

namespace vesk {

// Holds the form's cards, counts, status texts, counter captions, bindings and table pixels as
// they stood at construction. A test takes one snapshot before an action and another after it,
// then asks Differences for the names of the fields that changed. What a snapshot does not hold
// cannot show up as a difference, so a new field needs a member, an initializer and a check.
struct TableSnapshot {
  explicit TableSnapshot(TMainForm& f)
      : pack(f.data.Pack), myHand(f.data.MyHand), hisHand(f.data.HisHand),
        myTable(f.data.MyTable), hisTable(f.data.HisTable), packPos(f.data.PackPos),
        myPoints(f.data.MyPoints), hisPoints(f.data.HisPoints), myWindows(f.data.MyWindows),
        hisWindows(f.data.HisWindows), myMove(f.data.MyMove), leadCount(f.data.LeadCount),
        hisChosen(f.data.HisChosen), myPlayed(f.data.MyPlayed), leadSuit(f.data.LeadSuit),
        dealNo(f.data.DealNo), panel0(f.StBar.Panels[0]), panel1(f.StBar.Panels[1]),
        myPts(f.MyPts.Caption), hisPts(f.HisPts.Caption), button3Visible(f.Button3.Visible),
        mouseUp(f.PaintBoxOnMouseUp), click(f.Button3OnClick),
        picture(f.PaintBox.Picture.Image().copy()) {}

  // What differs, one name per field; empty when nothing does.
  std::vector<std::string> Differences(const TableSnapshot& o) const {
    std::vector<std::string> out;
    // Adds a name when the comparison failed and goes on, so one call reports several changes
    // together.
    auto check = [&](bool same, const char* name) {
      if (!same) out.push_back(name);
    };
    check(pack == o.pack, "Pack");
    check(myHand == o.myHand, "MyHand");
    check(hisHand == o.hisHand, "HisHand");
    check(myTable == o.myTable, "MyTable");
    check(hisTable == o.hisTable, "HisTable");
    check(packPos == o.packPos, "PackPos");
    // The two sides share one name here, as they do for windows and counters, so the result does
    // not tell which side changed.
    check(myPoints == o.myPoints && hisPoints == o.hisPoints, "points");
    check(myWindows == o.myWindows && hisWindows == o.hisWindows, "windows");
    check(myMove == o.myMove, "MyMove");
    check(leadCount == o.leadCount, "LeadCount");
    check(hisChosen == o.hisChosen, "HisChosen");
    check(myPlayed == o.myPlayed, "MyPlayed");
    check(leadSuit == o.leadSuit, "LeadSuit");
    check(dealNo == o.dealNo, "DealNo");
    check(panel0 == o.panel0, "status panel 0");
    check(panel1 == o.panel1, "status panel 1");
    check(myPts == o.myPts && hisPts == o.hisPts, "counters");
    check(button3Visible == o.button3Visible, "Button3 visibility");
    check(mouseUp == o.mouseUp, "PaintBox mouse-up binding");
    check(click == o.click, "Button3 click binding");
    check(picture == o.picture, "table picture");
    return out;
  }

  PackCards pack;
  Hand myHand, hisHand, myTable, hisTable;
  uint16_t packPos, myPoints, hisPoints, myWindows, hisWindows;
  uint8_t myMove, leadCount, hisChosen, myPlayed, leadSuit, dealNo;
  std::string panel0, panel1, myPts, hisPts;
  bool button3Visible;
  // Both bindings are pointers to member functions and compare by target; a null one means nothing
  // is bound.
  TMainForm::MouseUpHandler mouseUp;
  TMainForm::ClickHandler click;
  // Filled through copy(), so later painting on the form's table does not reach these pixels.
  QImage picture;
};

}  // namespace vesk
