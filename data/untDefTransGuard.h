// Guards a transaction begun on "Def": when the guarded scope is left while
// "Def" is still in a transaction (no commit ran, or the commit failed and
// left it open), it is rolled back, so no action leaves one open.
#pragma once

class TDefTransGuard {
 public:
  TDefTransGuard() = default;
  ~TDefTransGuard();
  TDefTransGuard(const TDefTransGuard&) = delete;
  TDefTransGuard& operator=(const TDefTransGuard&) = delete;
};
