// TQueryThread: opens one prepared query on a worker thread and hands the
// open query to the main thread.
//
// The creator sets FOnQueryOpened, FParentNode and OnTerminate between
// construction (suspended) and Resume. The worker opens FQuery unless the
// thread is terminated, then, on the main thread and only if it is still
// not terminated, calls FOnQueryOpened with the open query while the worker
// waits. OnTerminate follows on the main thread, and the thread frees
// itself. The thread never closes or frees the query; an open that raises
// ends the work without a hand-over (the error is kept as the thread's
// FatalException).
//
// The thread is made on the main thread, and the query's connection is the
// main thread's: it must be connected when the thread is made, and the
// worker never connects it. When the worker
// comes to open and finds the connection closed, the open fails. When the
// connection is destroyed, its destruction waits for an open in progress,
// and a worker that has not begun its open fails it.
#pragma once

#include <functional>
#include <mutex>

#include "platform/vcl/Thread.h"

class TADOQuery;
class TComponent;
class TQueryThread;
class TTreeNode;

using TQueryOpenedEvent = std::function<void(TQueryThread* Sender, TADOQuery* DataSet)>;

class TQueryThread : public TThread {
  QS_CLASS(TQueryThread, TThread)

 public:
  // Query holds its connection and statement and is not open yet.
  TQueryThread(bool Suspended, TADOQuery* Query);

  bool IsTerminated() const { return Terminated(); }

  TADOQuery* FQuery;
  // Read and called on the main thread only, so the creator may clear it
  // there at any time.
  TQueryOpenedEvent FOnQueryOpened;
  // The creator's: the node whose children the rows become.
  TTreeNode* FParentNode = nullptr;

 protected:
  ~TQueryThread() override;
  void Execute() override;
  // Looks at OnTerminate on the main thread, so that the creator may clear
  // it there while the worker still runs.
  void DoTerminate() override;

 private:
  void OpenQuery();
  void DoQueryOpened();
  // Main thread, when the query's connection begins to be destroyed.
  void ConnectionGoing();

  // Held by the worker for its whole open, and by the main thread while it
  // marks the connection gone.
  std::mutex FOpenMutex;
  bool FConnectionGone = false;
  // Hears of the connection's destruction; made and freed on the main
  // thread, among whose components it lives.
  TComponent* FConnectionWatch;
};
