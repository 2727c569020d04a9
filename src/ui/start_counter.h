#pragma once
// The start counter: how often the program has been started, kept in the
// user's settings so the introduction appears on the first start and every
// thirtieth after it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/message_box.h"

class QSettings;

namespace vesk {

// Where the counter is kept. Reading never changes the store; a failed read or
// write leaves everything in it as it was.
class StartCountStore {
 public:
  struct ReadResult {
    bool ok = true;                // false: error says what failed and where
    std::optional<int32_t> value;  // empty: no counter stored yet
    std::string error;
  };
  virtual ~StartCountStore() = default;
  virtual ReadResult Read() = 0;
  // Empty on success, else what failed and where.
  virtual std::string Write(int32_t value) = 0;
};

// The value "StartCount" in the user's settings ("Xol software", "Vesk"), or
// in the settings file at a given path.
class SettingsStartCountStore : public StartCountStore {
 public:
  SettingsStartCountStore();
  explicit SettingsStartCountStore(const std::string& iniPath);
  ~SettingsStartCountStore() override;
  ReadResult Read() override;
  std::string Write(int32_t value) override;
  std::string Path() const;

 private:
  std::unique_ptr<QSettings> settings_;
};

inline constexpr const char* StartCountKey = "StartCount";

// The counter after this start: 0 for the very first, then one more each
// start, back to 0 at 30. A value already past 30 keeps growing and stops at
// the largest it can hold rather than wrapping round.
int32_t NextStartCount(std::optional<int32_t> stored);

struct FormShowSteps {
  MessageFn message;                   // the store failed: what and where
  std::function<void()> introduction;  // shows the introduction modally
  std::function<void()> startMatch;    // as "&New deal" does
};

// What happens when the main window is first shown: step the counter, show the
// introduction when it is 0, start a match. When the store fails the player is
// told and nothing else happens. Returns the counter written, if any.
std::optional<int32_t> FormShow(StartCountStore& store, const FormShowSteps& steps);

}  // namespace vesk
