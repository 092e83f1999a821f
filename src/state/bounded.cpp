// Out-of-line thrower for the bounded tables, kept cold and out of the accessors.
#include "state/bounded.h"

namespace kestrane {

void ThrowRangeCheck(long index, long lo, long hi) {
    throw RangeCheckError("index " + std::to_string(index) + " outside " + std::to_string(lo) + ".." +
                          std::to_string(hi));
}

}  // namespace kestrane
