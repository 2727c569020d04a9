// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/plain_player.h"

namespace vesk {

bool PlainPlayer::Act(Event& made) {
  made = Event::Release;
  // A choice ends however Continue was pressed, by this player or not.
  if (!drive_.Choosing()) Reset();
  if (drive_.Drawing()) {
    // Anywhere on the fan's backs, their edges included.
    const Rect fan{FanStrips.Left, FanStrips.Top, FanLastBack.Right, FanLastBack.Bottom};
    drive_.Release(fan.Left + static_cast<int32_t>(rnd_(fan.Right - fan.Left + 1)),
                   fan.Top + static_cast<int32_t>(rnd_(fan.Bottom - fan.Top + 1)));
    return true;
  }
  if (drive_.Choosing()) {
    if (pending_.empty() && !chose_) {
      pending_ = Chooser ? Chooser(f_.data, rnd_) : drive_.Choose(rnd_);
      chose_ = true;
    }
    if (!pending_.empty()) {
      const Card c = pending_.front();
      pending_.erase(pending_.begin());
      if (drive_.Click(c)) return true;
      Problem = "chosen card not shown in the hand";
      return false;
    }
    if (!drive_.ContinueOffered()) {
      Problem = "Continue not offered after the choice";
      return false;
    }
  }
  if (!drive_.ContinueOffered()) return false;
  chose_ = false;
  made = Event::Continue;
  drive_.Continue();
  return true;
}

}  // namespace vesk
