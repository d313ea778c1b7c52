// The temporary folder of the shared test support, under the name the engine tests use.
#pragma once

#include "tests/support/TemporaryFolder.h"

namespace engine::testing {

using mqtest::TemporaryFolder;

}  // namespace engine::testing
