// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names for the rows of table-driven tests, so a failing row names itself:
//   INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, ::testing::ValuesIn(kRows), test::ByLabel());
// gives SomeTest.Body/HigherCardOfTheLedSuitTakes for the row labelled
// "higher card of the led suit takes".

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace vesk::test {

// The label in upper camel case, letters and digits only.
inline std::string RowName(std::string_view label) {
  std::string name;
  bool upper = true;
  for (const char c : label) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else if (c != '\'') {  // "the human's cards" -> TheHumansCards
      upper = true;
    }
  }
  return name;
}

// The name generator for rows that have a `label`.
struct ByLabel {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return RowName(info.param.label);
  }
};

}  // namespace vesk::test
