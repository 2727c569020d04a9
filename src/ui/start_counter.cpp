// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_counter.h"

#include <QCoreApplication>
#include <limits>
#include <memory>

#include "ui/settings_text.h"

namespace vesk {

// Steps the stored start count through a queued write, then acts on what became of it.
// QueueStartCount hands the writer two callbacks that share one number: the first reads the
// counter and sets the value NextStartCount gives, the second turns the outcome into a
// StartCountStep for done. FormShow takes such a step and either reports the failure or goes on to
// the introduction and the match.
int32_t NextStartCount(std::optional<int32_t> stored) {
  if (!stored) return 0;
  // Adding one to this value would overflow, which is undefined for a signed integer.
  if (*stored == std::numeric_limits<int32_t>::max()) return *stored;
  const int32_t n = *stored + 1;
  // A stored 29 gives 30 and so 0, while a stored 30 gives 31 and misses the reset.
  return n == 30 ? 0 : n;
}

void QueueStartCount(SettingsWriter& writer, std::function<void(const StartCountStep&)> done) {
  // Set anew at every try, on the counter as the file holds it then.
  auto n = std::make_shared<int32_t>(0);
  writer.Queue(
      QT_TRANSLATE_NOOP("Messages", "the start counter"),
      [n](const SettingsSnapshot& now, SettingChanges& changes) {
        const SettingValue stored = now.Get(StartCountKey);
        // A problem with the stored value ends the try before Set, so no new count goes into
        // changes.
        if (!stored.problem.empty()) return stored.problem;
        *n = NextStartCount(stored.value ? std::optional<int32_t>(static_cast<int32_t>(*stored.value))
                                         : std::nullopt);
        changes.Set(StartCountKey, *n);
        return SettingsProblem();
      },
      [n, done = std::move(done)](SettingsWriter::Outcome outcome, const SettingsProblem& why) {
        if (!done) return;
        if (outcome == SettingsWriter::Outcome::Written)
          done({*n, {}, false});
        else
          done({std::nullopt, SettingsText(why), outcome == SettingsWriter::Outcome::Kept});
      });
}

std::optional<int32_t> FormShow(const StartCountStep& stepped, const FormShowSteps& steps) {
  if (!stepped.written) {
    if (steps.message)
      steps.message((stepped.kept ? QCoreApplication::translate(
                                        "Messages",
                                        "The start counter could not be written.\n\n%1\n\nThis start is kept and "
                                        "counted as soon as the settings file can be written. \"New deal\" in the "
                                        "\"Game\" menu starts a match.")
                                  : QCoreApplication::translate(
                                        "Messages",
                                        "The start counter could not be kept.\n\n%1\n\nNothing in the settings has "
                                        "been changed. \"New deal\" in the \"Game\" menu starts a match."))
                        .arg(QString::fromStdString(stepped.failure))
                        .toStdString());
    return std::nullopt;
  }
  // Zero comes from the first start and from a stored 29; the introduction is called before the
  // match starts.
  if (*stepped.written == 0 && steps.introduction) steps.introduction();
  if (steps.startMatch) steps.startMatch();
  return stepped.written;
}

}  // namespace vesk
