#include <gtest/gtest.h>

#include "konsole.h"

namespace wabe {
namespace {

TEST(Konsole, Platzhalter) { SUCCEED(); }

}  // namespace
}  // namespace wabe
