// A reason the host cannot start (bad options, a missing or unusable
// database, no plug-in): its message is shown to the user as it is.
#pragma once

#include <stdexcept>

class THostStartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
