#pragma once

#include <type_traits>
#include <utility>

namespace kx {

template <class Signature>
class FunctionRef;

// A parameter that takes any callable without allocating. It only borrows it, so it must not be kept.
template <class Answer, class... Args>
class FunctionRef<Answer(Args...)> {
 public:
  template <class Callable>
  requires std::is_invocable_r_v<Answer, const Callable&, Args...> FunctionRef(const Callable& callable)
  noexcept
      : callable_(&callable), call_([](const void* target, Args... args) -> Answer {
          return static_cast<Answer>((*static_cast<const Callable*>(target))(std::forward<Args>(args)...));
        }) {}

  Answer operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  const void* callable_;
  Answer (*call_)(const void*, Args...);
};

}  // namespace kx
