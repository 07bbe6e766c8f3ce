// TDynamicTree: fills a tree view from a parent/child SQL source.
//
// Once active, the tree view shows a virtual top node as its only root and
// below it, level by level, the rows whose parent key is the key of the
// node above, each level read by one child query per parent node. Levels
// load when a node is first expanded (a non-leaf node shows a placeholder
// "【】" until then) or, with LoadAll, all at once, depth first. After each
// node is added the tree can select the top node or the first leaf
// (AutoExpandKind). A row whose key is already among the keys above it is
// left out, so cyclic data ends.
//
// With SyncDataLoad False each child query is opened by a worker thread
// (TQueryThread) and its rows are added on the main thread, one at a time,
// with the application's messages processed between rows. Deactivation
// detaches the running threads: they end by themselves and nothing of
// theirs reaches the component afterwards.
//
// Any step that finds the component no longer able to load (connection
// closed, tree view gone, application terminating) deactivates it, which
// empties the tree view; the steps still running then end without touching
// the nodes they held.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "controls/untDynamicTreeNode.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Lists.h"
#include "platform/vcl/Components.h"
#include "platform/vcl/TreeView.h"

class TADOConnection;
class TADOQuery;
class TFields;
class TQueryThread;

enum TAutoExpandKind : uint8_t { aekNone = 0, aekTitleNode = 1, aekFirstLeaf = 2 };

QS_DECLARE_EXCEPTION(TExceptDynamicTree, Exception);

// Fields is null for the top node; the handler may give Node a text and
// replace ItemInfoClass by a class derived from TItemInfo.
using TOnBeforAddNode = std::function<void(TObject* Sender, const TFields* Fields, TTreeNode* Node,
                                           TItemInfoClass& ItemInfoClass)>;
using TOnAfterAddNode = std::function<void(TObject* Sender, const TFields* Fields, TTreeNode* Node,
                                           TItemInfo* ItemInfo)>;

class TDynamicTree : public TComponent {
  QS_CLASS(TDynamicTree, TComponent)

 public:
  explicit TDynamicTree(TComponent* AOwner);
  static void RegisterPublished(TClass* c);

  const std::string& TopVirNodeIdValue() const { return FTopVirNodeIdValue; }
  void SetTopVirNodeIdValue(const std::string& value) { FTopVirNodeIdValue = value; }
  const std::string& TopVirNodeTitle() const { return FTopVirNodeTitle; }
  // A different title rebuilds an active tree.
  void SetTopVirNodeTitle(const std::string& value);
  TStringList* SqlTable() const { return FSqlTable.get(); }
  // Copies the lines.
  void SetSqlTable(const TStringList* value);
  const std::string& FieldId() const { return FFieldId; }
  // Also sets FieldOrderBy.
  void SetFieldId(const std::string& value);
  const std::string& FieldPid() const { return FFieldPid; }
  void SetFieldPid(const std::string& value) { FFieldPid = value; }
  const std::string& FieldIsLeaf() const { return FFieldIsLeaf; }
  void SetFieldIsLeaf(const std::string& value) { FFieldIsLeaf = value; }
  const std::string& ValueIsLeaf() const { return FValueIsLeaf; }
  void SetValueIsLeaf(const std::string& value) { FValueIsLeaf = value; }
  const std::string& FieldCaption() const { return FFieldCaption; }
  void SetFieldCaption(const std::string& value) { FFieldCaption = value; }
  const std::string& FieldText() const { return FFieldText; }
  void SetFieldText(const std::string& value) { FFieldText = value; }
  const std::string& FieldOrderBy() const { return FFieldOrderBy; }
  void SetFieldOrderBy(const std::string& value) { FFieldOrderBy = value; }
  TADOConnection* AdoConn() const { return FAdoConn; }
  // A different connection leaves the component inactive.
  void SetAdoConn(TADOConnection* value);
  TTreeView* TreeView() const { return FTreeView; }
  // A different tree view takes the tree over when it was active.
  void SetTreeView(TTreeView* value);
  bool Active() const { return FActive; }
  // True checks the properties (TExceptDynamicTree for the first that is
  // missing) and builds the tree; False empties the tree view.
  void SetActive(bool value);
  bool LoadAll() const { return FLoadAll; }
  // Switched on, loads every node still showing a placeholder.
  void SetLoadAll(bool value);
  TAutoExpandKind AutoExpandKind() const { return FAutoExpandKind; }
  void SetAutoExpandKind(TAutoExpandKind value);
  // False: child queries are opened by worker threads; the next child load
  // uses the new value.
  bool SyncDataLoad() const { return FSyncDataLoad; }
  void SetSyncDataLoad(bool value) { FSyncDataLoad = value; }

  // The placeholder nodes now in the tree view.
  const TList& Placeholders() const { return *FPlaceholders; }
  // The worker threads started and neither ended nor detached.
  const TList& Threads() const { return *FThreads; }
  // The last failure of a child query that a load kept to itself since
  // activation: the top level's, which leaves the tree empty, or one below
  // a record node with LoadAll, which leaves that node without its rows.
  // Null when there was none. The tree shows no message; its user can tell
  // why units are missing.
  const std::exception_ptr& LoadFailure() const { return FLoadFailure; }

  TOnBeforAddNode OnBeforAddNode;
  TOnAfterAddNode OnAfterAddNode;

 protected:
  ~TDynamicTree() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void DoDestroying() override;

 private:
  void ClearProperties();
  void CheckProperties() const;
  bool CanLoad();
  void Deactivate();
  void BuildTree();
  void LoadChildren(TTreeNode* Node);
  // Parent is the node being loaded; a background delivery passes its
  // thread, whose parent node it is.
  void AddRecordNode(TNodeItem* Parent, const TQueryThread* Thread, const TFields& Fields);
  void StartQueryThread(TNodeItem* Node, TOwned<TADOQuery> Query);
  void QueryThreadDataReady(TQueryThread* Thread, TADOQuery* DataSet);
  void QueryThreadTerminate(TObject* Sender);
  void DetachThread(int Index);
  // Whether a thread is loading Node's rows.
  bool RowsPending(const TTreeNode* Node) const;
  // Detaches the threads loading Node or a node below it.
  void DetachThreadsBelow(const TTreeNode* Node);
  // LoadAll's load of a record's rows; a query that fails leaves the record
  // in the tree and is kept for LoadFailure.
  void LoadAllChildren(TNodeItem* Record);
  void AddPlaceholder(TNodeItem* Node, TItemInfoClass ItemInfoClass);
  void TreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
  void DoAutoExpand();
  void ExpandTitleNode();
  void ExpandFirstLeaf();
  TTreeNode* GetDeepestFirstNode() const;

  // A node for the tree view's collection, not yet in the tree, carrying a
  // new data object of ItemInfoClass.
  TNodeItem* NewNode(TItemInfoClass ItemInfoClass);
  std::string ChildQuery(const std::string& parentId) const;
  // Whether Id is the key of Parent or of a node above it.
  static bool KeyAmongAncestors(const TNodeItem* Parent, const std::string& Id);
  // Whether the tree was deactivated (and so emptied) since `generation`.
  bool Deactivated(uint64_t generation) const { return FGeneration != generation; }

  // Holds the tree view's nodes in one update while a load adds many of
  // them, so that its peer reads the tree once at the end instead of once
  // per node. A deactivation inside the load ends the update early
  // (Deactivate), and the bracket then leaves the tree view alone.
  class TNodesUpdate {
   public:
    explicit TNodesUpdate(TDynamicTree& tree);
    ~TNodesUpdate();
    TNodesUpdate(const TNodesUpdate&) = delete;
    TNodesUpdate& operator=(const TNodesUpdate&) = delete;

   private:
    TDynamicTree& tree_;
    const uint64_t generation_;
  };

  std::string FTopVirNodeIdValue;
  std::string FTopVirNodeTitle;
  TOwned<TStringList> FSqlTable;
  std::string FFieldId, FFieldPid, FFieldIsLeaf, FValueIsLeaf, FFieldCaption, FFieldText,
      FFieldOrderBy;
  TADOConnection* FAdoConn = nullptr;
  TTreeView* FTreeView = nullptr;
  bool FActive = false;
  bool FLoadAll = false;
  TAutoExpandKind FAutoExpandKind = aekTitleNode;
  bool FSyncDataLoad = true;
  TOwned<TList> FPlaceholders;
  TTVExpandingEvent FOldOnExpanding;
  // Counts deactivations; a step compares it across calls that may nest.
  uint64_t FGeneration = 0;
  std::exception_ptr FLoadFailure;
  // The updates of the tree view that loads now hold open.
  int FNodesUpdates = 0;
  TOwned<TList> FThreads;
  // What a thread's end handler may reach: the component while the thread
  // is attached, and the query until it is handed over (then the handler
  // frees it).
  struct TThreadLink {
    TDynamicTree* Tree;
    TADOQuery* Query;
  };
  std::unordered_map<const TQueryThread*, std::shared_ptr<TThreadLink>> FThreadLinks;
  // Lets a delivery notice that message processing freed the component.
  std::shared_ptr<TDynamicTree*> FSelf;
};
