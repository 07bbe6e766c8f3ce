#include "data/untQueryThread.h"

#include "platform/db/ADOQuery.h"

QS_IMPLEMENT_CLASS(TQueryThread, TThread)

TQueryThread::TQueryThread(bool Suspended, TADOQuery* Query) : TThread(Suspended), FQuery(Query) {
  SetFreeOnTerminate(true);
}

void TQueryThread::Execute() {
  if (Terminated()) return;
  FQuery->Open();
  Synchronize([this] { DoQueryOpened(); });
}

void TQueryThread::DoQueryOpened() {
  if (Terminated()) return;
  if (FOnQueryOpened) FOnQueryOpened(this, FQuery);
}

void TQueryThread::DoTerminate() {
  Synchronize([this] {
    if (OnTerminate) OnTerminate(this);
  });
}
