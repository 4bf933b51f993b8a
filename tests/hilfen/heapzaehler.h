// Counts the heap requests of the test binary, so a test can show that a
// piece of the engine makes none.
#pragma once

namespace wabe::test {

long heapanforderungen();

}  // namespace wabe::test
