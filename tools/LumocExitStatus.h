// The exit statuses of lumoc.
#pragma once

namespace lumoc {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;  // the compiler or the generator reported a failure
constexpr int kExitUsage = 2;    // bad usage, or a file that cannot be read or written

}  // namespace lumoc
