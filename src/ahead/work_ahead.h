// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work done ahead: started on another thread while the GUI thread does other
// things, and its answer taken later, once, on the GUI thread. The work is
// one function; the taker asks its own question and gets the answer made
// ahead only when that was asked the same question, else the function's
// answer worked out there and then. So the answer never depends on whether,
// when or for what the work was started: only the time it takes does.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vesk {

// Whether this is the thread the application runs on (any thread while there
// is no application).
bool OnGuiThread();

namespace ahead {
// Runs run on a thread of its own; false, with nothing run, when none can be had.
bool StartThread(std::thread& thread, std::function<void()> run);
// Throws std::logic_error unless on the GUI thread.
void RequireGuiThread();

template <auto Work>
struct Signature;
template <typename R, typename... Args, R (*F)(Args...)>
struct Signature<F> {
  using Answer = R;
  using Question = std::tuple<std::decay_t<Args>...>;
};
}  // namespace ahead

// The answer of Work (a plain function) to one question, worked out ahead.
// Movable; whatever is still being worked out is waited for when it goes,
// so the work may only use what it is given and what outlives its owner.
template <auto Work>
class WorkAhead {
 public:
  using Answer = typename ahead::Signature<Work>::Answer;
  using Question = typename ahead::Signature<Work>::Question;

  // Nothing ahead: Take works its question out when asked.
  WorkAhead() = default;

  // Starts Work(args...) on another thread; when no thread can be had it is
  // done now, here. A failure inside is kept for the taker.
  template <typename... Args>
  static WorkAhead Start(Args&&... args) {
    WorkAhead w;
    w.state_ = std::make_unique<State>(Question(std::forward<Args>(args)...));
    State* s = w.state_.get();
    if (!ahead::StartThread(s->thread, [s] { s->Run(); })) s->Run();
    return w;
  }

  ~WorkAhead() { Join(); }
  WorkAhead(WorkAhead&&) noexcept = default;
  WorkAhead& operator=(WorkAhead&& other) noexcept {
    if (this != &other) {
      Join();
      state_ = std::move(other.state_);
    }
    return *this;
  }

  // Whether an answer is there to be taken.
  bool Pending() const { return state_ != nullptr; }

  // Work(args...): the answer made ahead when it was asked exactly this
  // (waited for if unfinished; a failure inside it is thrown here), else
  // worked out now. Either way nothing is ahead afterwards. GUI thread only.
  template <typename... Args>
  Answer Take(Args&&... args) {
    ahead::RequireGuiThread();
    const std::unique_ptr<State> taken = std::move(state_);
    Question asked(std::forward<Args>(args)...);
    if (taken) {
      if (taken->thread.joinable()) taken->thread.join();
      if (taken->question == asked) {
        if (taken->failure) std::rethrow_exception(taken->failure);
        return std::move(*taken->answer);
      }
    }
    return std::apply(Work, std::move(asked));
  }

 private:
  struct State {
    explicit State(Question q) : question(std::move(q)) {}
    // The worker reads only the question and writes only the answer or the
    // failure; the GUI thread looks at them after joining it.
    void Run() noexcept {
      try {
        answer.emplace(std::apply(Work, question));
      } catch (...) {
        failure = std::current_exception();
      }
    }
    Question question;
    std::optional<Answer> answer;
    std::exception_ptr failure;
    std::thread thread;
  };

  void Join() {
    if (state_ && state_->thread.joinable()) state_->thread.join();
  }

  std::unique_ptr<State> state_;
};

}  // namespace vesk
