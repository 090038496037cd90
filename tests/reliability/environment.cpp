/*
 * Registers the global environment during static initialisation; GoogleTest then owns it.
 */
#include "charts/chart_fixture.h"

namespace {

const auto* const library = ::testing::AddGlobalTestEnvironment(new kx::test::Library);

}  // namespace
