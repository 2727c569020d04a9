// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/error_log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "rules/product.h"

namespace vesk {

namespace {

// The log is read by people with Cyrillic Windows tools, so it is written in
// code page 1251. The texts here are UTF-8; only ASCII and the basic Cyrillic
// letters occur in them, and those map one to one.
std::string ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      continue;
    }
    // A two-byte sequence gives five bits from its first byte and six from its second: 0xD0 0x90
    // becomes 0x410, written as 0xC0. The index steps past the second byte even when the letter is
    // outside the range, so such a pair leaves one question mark, not two.
    if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      const auto b2 = static_cast<unsigned char>(utf8[++i]);
      const unsigned cp = ((b & 0x1Fu) << 6) | (b2 & 0x3Fu);
      if (cp >= 0x410 && cp <= 0x44F) {
        out.push_back(static_cast<char>(0xC0 + (cp - 0x410)));
        continue;
      }
    }
    out.push_back('?');  // not in the texts below; never silently dropped
  }
  return out;
}

// The log is opened in binary mode, so this pair reaches the file unchanged on every platform;
// text mode on Windows would expand the line feed again.
const char* const kLineEnd = "\r\n";

std::string CardName(Card card) {
  std::string text;
  const uint8_t p = CardPoints(card);
  // Cards are named by their points, so those worth 0 share one name and only the suit tells them
  // apart.
  switch (p) {
    case 0: text = "Шваль "; break;
    case 2: text = "Валет "; break;
    case 3: text = "Дама "; break;
    case 4: text = "Король "; break;
    case 10: text = "Десять "; break;
    case 11: text = "Туз "; break;
    case 1: text = "Пусто, "; break;
    case 255: text = "Глюк, "; break;
    default: break;
  }
  // The texts for 1 and 255 already end in a comma and take no suit.
  if (p == 0 || (p >= 2 && p <= 11)) {
    switch (card.Suit) {
      case Spades: text += "виней, "; break;
      case Hearts: text += "червей, "; break;
      case Clubs: text += "крестей, "; break;
      case Diamonds: text += "бубей, "; break;
      default: break;
    }
  }
  return text;
}

void WriteLine(std::ostream& out, std::string_view utf8) { out << ToCp1251(utf8) << kLineEnd; }

void WriteHand(std::ostream& out, const Hand& hand) {
  for (std::size_t i = 1; i <= 3; ++i) WriteCardName(out, hand[i]);
  out << kLineEnd;
}

void WriteEntry(std::ostream& out, const Data& d) {
  WriteLine(out, "Козыри: ");
  switch (d.Trump) {
    case Spades: WriteLine(out, "вини"); break;
    case Hearts: WriteLine(out, "черви"); break;
    case Clubs: WriteLine(out, "крести"); break;
    case Diamonds: WriteLine(out, "буби"); break;
    default: break;  // no deal has such a trump; the line is left out
  }
  out << kLineEnd;
  WriteLine(out, std::string(d.MoveWasMine ? "Мой ход" : "Его ход") + " по " +
                     std::to_string(static_cast<unsigned>(d.LeadCount)));
  WriteLine(out, "Мои карты:");
  WriteHand(out, d.MyHandAtMove);
  WriteLine(out, "Его карты:");
  WriteHand(out, d.HisHandAtMove);
  WriteLine(out, "Карты на столе:");
  for (std::size_t i = 1; i <= 3; ++i) WriteCardName(out, d.MyTable[i]);
  for (std::size_t i = 1; i <= 3; ++i) WriteCardName(out, d.HisTable[i]);
  out << kLineEnd;
  // The same two headings come a second time: above they stood over the hands at the move, here
  // over the hands after the trick.
  WriteLine(out, "Мои карты:");
  WriteHand(out, d.MyHandAfterTrick);
  WriteLine(out, "Его карты:");
  WriteHand(out, d.HisHandAfterTrick);
  WriteLine(out, std::string(45, '-'));
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void WriteCardName(std::ostream& out, Card card) { out << ToCp1251(CardName(card)); }

void WriteErrorLog(Data& d, Play& play) {
  std::string failure;
  {
    // Appending creates the file when it is missing.
    errno = 0;
    std::ofstream out(play.ErrorLog.Path, std::ios::binary | std::ios::app);
    // errno was cleared just before the open, so an older error is not reported as the cause. A
    // stream need not set it, hence the fallback text.
    if (!out) {
      failure = errno != 0 ? std::strerror(errno) : "it could not be opened";
    } else {
      WriteEntry(out, d);
      errno = 0;
      // Closing flushes what is still buffered, so a full disk may show only here. The destructor
      // would swallow that failure, so the state is tested after an explicit close.
      out.close();
      if (!out) failure = errno != 0 ? std::strerror(errno) : "writing failed";
    }
  }
  if (failure.empty()) ++play.ErrorLog.Entries;

  std::string text = "Critical error!  Send file \"" + BaseName(play.ErrorLog.Path) + "\" to " +
                     product::ContactAddress;
  if (!failure.empty()) {
    // The full path, so the player knows which folder refused it.
    std::error_code ec;
    // This overload reports failure through ec instead of throwing; the path is then shown as it
    // was given.
    const std::filesystem::path where = std::filesystem::absolute(play.ErrorLog.Path, ec);
    text += "\n\nThe log could not be written to \"" + (ec ? play.ErrorLog.Path : where.string()) +
            "\": " + failure + ".";
  }
  play.Table.ShowMessage(text);
  play.Table.Quit();
}

}  // namespace vesk
