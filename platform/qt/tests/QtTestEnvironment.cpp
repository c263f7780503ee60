/*
 * Registers the shared QtTestEnvironment with GoogleTest, which takes ownership of it.
 */
#include "QtTestSupport.h"

namespace {

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

} // namespace
