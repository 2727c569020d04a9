// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start counter: how often the program has been started, kept in the
// user's settings so the introduction appears on the first start and every
// thirtieth after it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "settings/settings_store.h"
#include "settings/settings_writer.h"
#include "ui/message_box.h"

namespace vesk {

inline constexpr SettingKey StartCountKey{"", "StartCount", INT32_MIN, INT32_MAX, std::nullopt};

// The counter after this start: 0 for the very first, then one more each
// start, back to 0 at 30. A value already past 30 keeps growing and stops at
// the largest it can hold rather than wrapping round.
int32_t NextStartCount(std::optional<int32_t> stored);

struct FormShowSteps {
  MessageFn message;                   // the store failed: what and where
  std::function<void()> introduction;  // shows the introduction modally
  std::function<void()> startMatch;    // as "&New deal" does
};

// What became of the counter's step: the value written, or why nothing was.
// kept: the file could not take it now; the step stays queued and is counted
// when it can be, on the counter as the file holds it then.
struct StartCountStep {
  std::optional<int32_t> written;
  std::string failure;  // why not, in the player's language; empty when written
  bool kept = false;
};

// Queues the counter's step. It is read and written under the store's lock,
// so two copies started at once both count. done is told on the writer's
// thread after every try.
void QueueStartCount(SettingsWriter& writer, std::function<void(const StartCountStep&)> done);

// What happens when the main window is first shown, once the counter has
// been stepped: show the introduction when it is 0, start a match. When the
// store failed the player is told and nothing else happens. Returns the
// counter written, if any.
std::optional<int32_t> FormShow(const StartCountStep& stepped, const FormShowSteps& steps);

}  // namespace vesk
