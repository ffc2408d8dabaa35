/*
 * Outside Windows there is no wine to find, so the answer is fixed.
 */
#include "tests/support/under_wine.h"

namespace testing_support {

bool UnderWine() { return false; }

}  // namespace testing_support
