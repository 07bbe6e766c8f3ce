#include "data/untDefTransGuard.h"

#include "data/untDataBaseDef.h"

TDefTransGuard::~TDefTransGuard() {
  // A destructor may run while an exception unwinds: a failing rollback is
  // dropped here, and the connection then reports the state it is in.
  try {
    if (InDefTrans()) RollbackDefTrans();
  } catch (...) {
  }
}
