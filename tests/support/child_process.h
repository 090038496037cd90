// Work done in a child process, for what must not change this one or must start from it as it is now.
#pragma once

#include <functional>
#include <string>

namespace kx::test {

// What `work` answers, run in a child forked from this process; " (the child failed)" is added when the
// child could not be started, could not tell its answer whole or did not end well.
std::string answerOfChild(const std::function<std::string()>& work);

}  // namespace kx::test
