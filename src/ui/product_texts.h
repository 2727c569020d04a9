// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's dialogs say about it, kept here once.
#include <QtGlobal>

namespace vesk::product {

// The About dialog's notice under the program's name.
inline constexpr const char* MakersNotice = QT_TRANSLATE_NOOP("vesk::TAboutDlg", "Free software\nby Xol software");

// The introduction, shown on the first start and every thirtieth: fifteen
// lines, each short enough for the dialog's memo.
inline constexpr const char* IntroductionText = QT_TRANSLATE_NOOP(
    "vesk::TFirstStartDlg",
    "Welcome to Vesk, the card game for two:\n"
    "you against the computer.\n"
    "\n"
    "This game is free: you owe nobody anything for it.\n"
    "\n"
    "We would like to know what you think of it. Please\n"
    "write to us with your opinion, your remarks and your\n"
    "suggestions, and tell us what the computer did wrong.\n"
    "We would be glad of help of any kind, too.\n"
    "\n"
    "You may pass the game on to your friends as free\n"
    "software, as long as it stays free for them as well.\n"
    "\n"
    "The rules are in the help: menu \"?\", \"Contents\".\n"
    "Our address is below. Have a good game!");

}  // namespace vesk::product
