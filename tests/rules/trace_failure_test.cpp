// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "rules/trace.h"
#include "support/row_name.h"

namespace vesk {
namespace {

// A device that takes `room` bytes, then refuses the rest with ENOSPC, like a
// disk that fills up. With `buffered`, the bytes wait in a buffer and only
// reach the device when the stream is flushed.
class FillingBuf : public std::streambuf {
 public:
  FillingBuf(std::size_t room, bool buffered) : room_(room) {
    if (buffered) setp(buffer_, buffer_ + sizeof buffer_);
  }
  std::string written;
  int refusals = 0;  // offers the device could not take whole

 protected:
  // Pending bytes go out before the new character, which keeps the order. Without setp, pbase() is
  // null and the character goes straight to the device as a one-byte Put.
  int_type overflow(int_type ch) override {
    if (Drain() != 0) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    if (pbase() != nullptr) {
      *pptr() = c;
      pbump(1);
      return ch;
    }
    return Put(&c, 1) == 1 ? ch : traits_type::eof();
  }
  int sync() override { return Drain(); }

 private:
  std::size_t Put(const char* s, std::size_t n) {
    // The inner min keeps the unsigned subtraction from wrapping. With room 5 and 3 bytes written,
    // an offer of 4 takes 2, counts one refusal and sets ENOSPC.
    const std::size_t take = std::min(n, room_ - std::min(room_, written.size()));
    written.append(s, take);
    if (take < n) {
      ++refusals;
      errno = ENOSPC;
    }
    return take;
  }
  int Drain() {
    if (pbase() == nullptr) return 0;
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    const bool all = Put(pbase(), n) == n;
    // The buffer is emptied even after a refusal; otherwise the next flush would offer the same
    // bytes again and push refusals past 1.
    setp(buffer_, buffer_ + sizeof buffer_);
    return all ? 0 : -1;
  }

  std::size_t room_;
  char buffer_[4096];
};

// One line per call, whatever the match holds.
void WriteVerdicts(TraceWriter& t, int lines) {
  Data d;
  for (int i = 0; i < lines; ++i) t.MatchEnded(d, StatusTexts{"YOU HAVE LOST", " "});
}

std::string VerdictLines(std::size_t lines) {
  std::ostringstream out;
  TraceWriter t(out);
  WriteVerdicts(t, static_cast<int>(lines));
  return out.str();
}

// The device's room is `lines` whole verdict lines and `bytes` more.
struct FillRow {
  const char* label;
  std::size_t lines, bytes;
  bool buffered;
  std::size_t linesKept;  // whole lines the device holds when the trace stops
};
// "Flushed": the stream is buffered, so the refusal is seen at the flush.
const FillRow kFillRows[] = {
    {"full from the start", 0, 0, false, 0},
    {"full from the start, flushed", 0, 0, true, 0},
    {"fills within the second line", 1, 5, false, 1},  // in its middle
    {"fills within the second line, flushed", 1, 5, true, 1},
    {"fills at the third line's end", 3, 0, true, 3},  // exactly
};

// The first refused line ends the trace, and the failure is told once.
class FirstRefusalEndsTheTrace : public ::testing::TestWithParam<FillRow> {};

TEST_P(FirstRefusalEndsTheTrace, Row) {
  const FillRow& r = GetParam();
  const std::string line = VerdictLines(1);
  FillingBuf buf(r.lines * line.size() + r.bytes, r.buffered);
  std::ostream out(&buf);
  TraceWriter t(out);
  std::vector<std::string> told;
  t.OnFailure = [&](const std::string& reason) { told.push_back(reason); };

  WriteVerdicts(t, 6);

  EXPECT_TRUE(t.Failed());
  EXPECT_EQ(told, std::vector<std::string>{std::strerror(ENOSPC)});
  EXPECT_EQ(t.FailureReason(), std::strerror(ENOSPC));
  EXPECT_EQ(buf.written.substr(0, r.linesKept * line.size()), VerdictLines(r.linesKept));
  EXPECT_LT(buf.written.size(), (r.linesKept + 1) * line.size());
  EXPECT_EQ(buf.refusals, 1) << "nothing may be offered after the first refusal";
}
INSTANTIATE_TEST_SUITE_P(TraceFailure, FirstRefusalEndsTheTrace, ::testing::ValuesIn(kFillRows),
                         test::ByLabel());

TEST(TraceFailure, AStreamThatGivesNoReasonIsStillTold) {
  std::ostringstream out;
  // The stream is bad before the first write, so no device call sets errno and the writer has to
  // fall back on its own text.
  out.setstate(std::ios::badbit);
  TraceWriter t(out);
  int told = 0;
  t.OnFailure = [&](const std::string& reason) {
    ++told;
    EXPECT_FALSE(reason.empty());
  };
  errno = ENOENT;  // left over from elsewhere: not this stream's reason
  WriteVerdicts(t, 3);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(t.FailureReason(), "the stream refused the data");
}

TEST(TraceFailure, AFullDiskIsSeenAtTheFirstLine) {
  std::ofstream full("/dev/full", std::ios::out | std::ios::binary);
  if (!full) GTEST_SKIP() << "no /dev/full here";
  TraceWriter t(full);
  std::vector<std::string> told;
  t.OnFailure = [&](const std::string& reason) { told.push_back(reason); };
  // One short line fits in the ofstream's own buffer, so the reason can be known here only if the
  // line is flushed before MatchEnded returns.
  WriteVerdicts(t, 1);
  EXPECT_EQ(told, std::vector<std::string>{std::strerror(ENOSPC)});
  WriteVerdicts(t, 2);
  EXPECT_EQ(told.size(), 1u);
}

TEST(TraceFailure, AWritableStreamIsNeverToldOfFailure) {
  std::ostringstream out;
  TraceWriter t(out);
  t.OnFailure = [](const std::string& reason) { ADD_FAILURE() << reason; };
  WriteVerdicts(t, 4);
  EXPECT_FALSE(t.Failed());
  EXPECT_EQ(out.str(), VerdictLines(4));
}

}  // namespace
}  // namespace vesk
