#pragma once

namespace testing_support {

// True when the Windows build runs under wine, which lacks a few of the system's answers
// (a handle is never told that its file was deleted).
bool UnderWine();

}  // namespace testing_support
