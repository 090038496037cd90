// Guards that undo something on every way out of a scope.
#pragma once

#include <type_traits>
#include <utility>

namespace kx {

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) action_();
  }

  void dismiss() noexcept { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

// Gives a variable its value back, after optionally setting another for the time being.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}
  ScopedValue(T& variable, std::type_identity_t<T> meanwhile)
      : variable_(variable), saved_(std::exchange(variable, std::move(meanwhile))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(saved_); }

  const T& saved() const noexcept { return saved_; }

 private:
  T& variable_;
  T saved_;
};

}  // namespace kx
