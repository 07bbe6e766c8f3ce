/*
 * Fills a TTreeView from a parent/child query, reading a node's children when it is first opened,
 * or all levels at once with LoadAll. Activating hooks the view's OnExpanding and builds a top
 * node; LoadChildren then runs one query per node, directly or on a TQueryThread, and the rows go
 * through AddRecordNode. A record whose children are not read yet carries a placeholder child, so
 * that it can be opened. Event handlers and ProcessMessages may switch the tree off in the middle
 * of a load, so the loading code keeps the FGeneration it started with and stops touching nodes
 * once that has changed.
 */
#include "controls/untDynamicTree.h"

#include <utility>

#include "data/untQueryThread.h"
#include "platform/db/ADOConnection.h"
#include "platform/db/ADOQuery.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Published.h"

QS_ENUM_IDENTS(TAutoExpandKind, false, {"aekNone", aekNone}, {"aekTitleNode", aekTitleNode},
               {"aekFirstLeaf", aekFirstLeaf});

QS_IMPLEMENT_COMPONENT(TDynamicTree, TComponent, TDynamicTree::RegisterPublished(c))

namespace {
constexpr char kMissingProperty[] = "没有指定%s属性值！";
constexpr char kConnectionClosed[] = "指定的AdoConnection没有打开！";
constexpr char kNodeInfoLost[] = "节点信息丢失！";
constexpr char kPlaceholderText[] = "【】";
// Pid and Caption of the top node, which comes from no row; the text it shows is FTopVirNodeTitle
// unless OnBeforAddNode set another.
constexpr char kTopNodePid[] = "★";
constexpr char kTopNodeCaption[] = "^_^";

void RequireNotBlank(const std::string& value, const char* name) {
  if (Trim(value).empty()) throw TExceptDynamicTree(Format(kMissingProperty, name));
}
}  // namespace

void TDynamicTree::RegisterPublished(TClass* c) {
  PublishProperty(c, "TopVirNodeIdValue", &TDynamicTree::SetTopVirNodeIdValue);
  PublishProperty(c, "TopVirNodeTitle", &TDynamicTree::SetTopVirNodeTitle);
  PublishEvent(c, "OnBeforAddNode", &TDynamicTree::OnBeforAddNode);
  PublishEvent(c, "OnAfterAddNode", &TDynamicTree::OnAfterAddNode);
  c->RegisterProperty("SqlTable.Strings", [](TObject* instance, const TPropValue& value) {
    TStringList* lines = static_cast<TDynamicTree*>(instance)->SqlTable();
    lines->Clear();
    for (const std::string& line : value.AsStrings()) lines->Add(line);
  });
  PublishProperty(c, "FieldId", &TDynamicTree::SetFieldId);
  PublishProperty(c, "FieldPid", &TDynamicTree::SetFieldPid);
  PublishProperty(c, "FieldIsLeaf", &TDynamicTree::SetFieldIsLeaf);
  PublishProperty(c, "ValueIsLeaf", &TDynamicTree::SetValueIsLeaf);
  PublishProperty(c, "FieldCaption", &TDynamicTree::SetFieldCaption);
  PublishProperty(c, "FieldText", &TDynamicTree::SetFieldText);
  PublishProperty(c, "FieldOrderBy", &TDynamicTree::SetFieldOrderBy);
  PublishProperty(c, "AdoConn", &TDynamicTree::SetAdoConn);
  PublishProperty(c, "TreeView", &TDynamicTree::SetTreeView);
  PublishProperty(c, "Active", &TDynamicTree::SetActive);
  PublishProperty(c, "LoadAll", &TDynamicTree::SetLoadAll);
  PublishProperty(c, "AutoExpandKind", &TDynamicTree::SetAutoExpandKind);
  PublishProperty(c, "SyncDataLoad", &TDynamicTree::SetSyncDataLoad);
}

TDynamicTree::TDynamicTree(TComponent* AOwner)
    : TComponent(AOwner),
      FSqlTable(New<TStringList>()),
      FPlaceholders(New<TList>()),
      FThreads(New<TList>()),
      FSelf(std::make_shared<TDynamicTree*>(this)) {
  ClearProperties();
}

TDynamicTree::~TDynamicTree() = default;

// Switches the tree off while its members still exist: the view gets its own handler back, and
// threads still running lose their way back to this component.
void TDynamicTree::DoDestroying() {
  TComponent::DoDestroying();
  SetActive(false);
}

void TDynamicTree::ClearProperties() {
  FTopVirNodeIdValue.clear();
  FTopVirNodeTitle.clear();
  FSqlTable->Clear();
  FFieldId.clear();
  FFieldPid.clear();
  FFieldIsLeaf.clear();
  FValueIsLeaf.clear();
  FFieldCaption.clear();
  FFieldText.clear();
  FFieldOrderBy.clear();
  FAdoConn = nullptr;
  FTreeView = nullptr;
  FActive = false;
  FLoadAll = false;
  FAutoExpandKind = aekTitleNode;
}

void TDynamicTree::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove) return;
  // The setters switch the tree off first, while the departing component can still be used to
  // clear nodes and drop the notification.
  if (AComponent == FTreeView) SetTreeView(nullptr);
  if (AComponent == FAdoConn) SetAdoConn(nullptr);
}

// ---- Properties ----------------------------------------------------------

void TDynamicTree::SetTopVirNodeTitle(const std::string& value) {
  if (value == FTopVirNodeTitle) return;
  const bool wasActive = FActive;
  SetActive(false);
  FTopVirNodeTitle = value;
  SetActive(wasActive);
}

void TDynamicTree::SetSqlTable(const TStringList* value) {
  // Given its own list, the Clear below would empty the source before it is copied.
  if (value == FSqlTable.get()) return;
  FSqlTable->Clear();
  if (!value) return;
  for (int i = 0; i < value->Count(); ++i) FSqlTable->Add(value->Strings(i));
}

void TDynamicTree::SetFieldId(const std::string& value) {
  FFieldId = value;
  // Replaces any order set before, so a different FieldOrderBy has to be set after FieldId.
  FFieldOrderBy = value;
}

void TDynamicTree::SetAdoConn(TADOConnection* value) {
  if (value == FAdoConn) return;
  // A new connection leaves the tree inactive, unlike a new view or title, which restore the
  // former state; Active has to be set again.
  SetActive(false);
  if (FAdoConn) FAdoConn->RemoveFreeNotification(this);
  FAdoConn = value;
  if (FAdoConn) FAdoConn->FreeNotification(this);
}

void TDynamicTree::SetTreeView(TTreeView* value) {
  if (value == FTreeView) return;
  const bool wasActive = FActive;
  SetActive(false);
  if (FTreeView) FTreeView->RemoveFreeNotification(this);
  FTreeView = value;
  if (!FTreeView) return;
  FTreeView->FreeNotification(this);
  SetActive(wasActive);
}

// CheckProperties raises before anything is changed, so a failed activation leaves the view and
// its handler as they were. A failure while the top node's rows load is not raised: BuildTree
// keeps it in FLoadFailure.
void TDynamicTree::SetActive(bool value) {
  if (value == FActive) return;
  if (!value) {
    Deactivate();
    return;
  }
  CheckProperties();
  FOldOnExpanding = FTreeView->OnExpanding;
  FTreeView->OnExpanding = [this](TObject* Sender, TTreeNode* Node, bool& AllowExpansion) {
    TreeViewExpanding(Sender, Node, AllowExpansion);
  };
  // Must precede BuildTree, because CanLoad refuses to load an inactive tree.
  FActive = true;
  FLoadFailure = nullptr;
  BuildTree();
}

TDynamicTree::TNodesUpdate::TNodesUpdate(TDynamicTree& tree)
    : tree_(tree), generation_(tree.FGeneration) {
  tree_.FTreeView->Items()->BeginUpdate();
  ++tree_.FNodesUpdates;
}

TDynamicTree::TNodesUpdate::~TNodesUpdate() {
  // Deactivate has already ended the updates that were open and brought the count to zero; one
  // more EndUpdate would unbalance the view.
  if (tree_.Deactivated(generation_)) return;
  --tree_.FNodesUpdates;
  tree_.FTreeView->Items()->EndUpdate();
}

// FActive falls first, so that a CanLoad reached from here does not enter again, and the raised
// FGeneration tells loads further up the stack that their nodes are gone. Threads are detached
// before the nodes they point to are cleared, and open updates are ended here because their guards
// will now skip it.
void TDynamicTree::Deactivate() {
  FActive = false;
  ++FGeneration;
  for (int i = FThreads->Count() - 1; i >= 0; --i) DetachThread(i);
  for (; FNodesUpdates > 0; --FNodesUpdates) FTreeView->Items()->EndUpdate();
  if (FTreeView) {
    FTreeView->OnExpanding = FOldOnExpanding;
    FTreeView->Items()->Clear();
  }
  FOldOnExpanding = nullptr;
}

void TDynamicTree::SetLoadAll(bool value) {
  if (value == FLoadAll) return;
  FLoadAll = value;
  if (!FLoadAll || FPlaceholders->Count() == 0) return;
  // Each pass reloads the parent of the first placeholder, which deletes that placeholder and
  // takes it off the list. With FLoadAll set, the records read in its place load their own
  // children instead of getting placeholders.
  const TNodesUpdate update(*this);
  while (FPlaceholders->Count() > 0) {
    auto* placeholder = static_cast<TNodeItem*>(FPlaceholders->Items(0));
    LoadChildren(placeholder->Parent());
    // A load that could not run leaves the placeholder where it was.
    if (FPlaceholders->Count() > 0 && FPlaceholders->Items(0) == placeholder) break;
  }
}

void TDynamicTree::SetAutoExpandKind(TAutoExpandKind value) {
  if (value == FAutoExpandKind) return;
  FAutoExpandKind = value;
  if (FActive) DoAutoExpand();
}

// ---- Checks ----------------------------------------------------------------

void TDynamicTree::CheckProperties() const {
  if (!FTreeView) throw TExceptDynamicTree(Format(kMissingProperty, "TreeView"));
  if (!FAdoConn) throw TExceptDynamicTree(Format(kMissingProperty, "AdoConn"));
  if (!FAdoConn->Connected()) throw TExceptDynamicTree(kConnectionClosed);
  RequireNotBlank(FSqlTable->Text(), "SqlTable");
  RequireNotBlank(FFieldId, "FieldId");
  RequireNotBlank(FFieldPid, "FieldPid");
  RequireNotBlank(FFieldIsLeaf, "FieldIsLeaf");
  RequireNotBlank(FFieldCaption, "FieldCaption");
  RequireNotBlank(FFieldText, "FieldText");
}

// More than a test: when a condition no longer holds, it switches an active tree off, which clears
// the view. A caller must therefore not use its nodes after False. Nothing is loaded at design
// time.
bool TDynamicTree::CanLoad() {
  const auto designing = [](const TComponent* c) { return c->HasState(csDesigning); };
  const bool canLoad = FActive && FAdoConn && FAdoConn->Connected() && FTreeView &&
                       !(Application && Application->Terminated()) && !designing(this) &&
                       !(Owner() && designing(Owner()));
  if (!canLoad) SetActive(false);
  return canLoad;
}

// ---- Loading ---------------------------------------------------------------

TNodeItem* TDynamicTree::NewNode(TItemInfoClass ItemInfoClass) {
  TOwned<TNodeItem> node(New<TNodeItem>(FTreeView->Items()));
  TItemInfo* info = (ItemInfoClass ? ItemInfoClass : &NewItemInfo<TItemInfo>)();
  node->SetData(info);
  info->Node = node.get();
  return node.release();
}

// With SqlTable "select * from t", FieldPid "pid", FieldOrderBy "id" and parent A1 the result is:
// select * from (select * from t) a where a.pid='A1' order by a.id.
std::string TDynamicTree::ChildQuery(const std::string& parentId) const {
  std::string sql = "select * from (" + Trim(FSqlTable->Text()) + ") a where a." + Trim(FFieldPid) +
                    "=" + QuotedStr(parentId);
  const std::string orderBy = Trim(FFieldOrderBy);
  if (!orderBy.empty()) sql += " order by a." + orderBy;
  return sql;
}

// Keeps circular data from nesting without end. If row 2 lies under row 1 and another row 1 names
// 2 as its parent, the second 1 is left out. The top node's Id counts too; the same key in another
// branch does not.
bool TDynamicTree::KeyAmongAncestors(const TNodeItem* Parent, const std::string& Id) {
  for (const TTreeNode* node = Parent; node; node = node->Parent()) {
    const TItemInfo* info = static_cast<const TNodeItem*>(node)->Info();
    if (info && info->Kind != ikPlaceholder && info->Id == Id) return true;
  }
  return false;
}

// The handler may give the top node a text and an item class before it is attached. Until AddNode
// the node belongs to `top`, afterwards to the tree, hence the two nested handlers: the inner one
// removes an attached node with everything below it.
void TDynamicTree::BuildTree() {
  const TNodesUpdate update(*this);
  FTreeView->Items()->Clear();
  TOwned<TNodeItem> top(New<TNodeItem>(FTreeView->Items()));
  TItemInfoClass itemInfoClass = &NewItemInfo<TItemInfo>;
  if (OnBeforAddNode) OnBeforAddNode(this, nullptr, top.get(), itemInfoClass);
  const uint64_t generation = FGeneration;
  try {
    TItemInfo* info = (itemInfoClass ? itemInfoClass : &NewItemInfo<TItemInfo>)();
    top->SetData(info);
    info->Kind = ikTopNode;
    info->Node = top.get();
    info->Id = FTopVirNodeIdValue;
    info->Pid = kTopNodePid;
    info->Caption = kTopNodeCaption;
    info->IsLeaf = false;
    if (Trim(top->Text()).empty()) top->SetText(FTopVirNodeTitle);
    if (!CanLoad()) return;
    FTreeView->Items()->AddNode(top.get(), nullptr, top->Text(), info, naAdd);
    TNodeItem* attached = top.release();
    try {
      if (OnAfterAddNode) OnAfterAddNode(this, nullptr, attached, info);
      if (Deactivated(generation)) return;
      LoadChildren(attached);
      if (Deactivated(generation)) return;
      DoAutoExpand();
    } catch (...) {
      // Deactivate has cleared the view, so `attached` is already freed and must not be freed
      // again.
      if (Deactivated(generation)) return;
      FLoadFailure = std::current_exception();
      TObject::Free(attached);
    }
  } catch (...) {
    // The top node was not attached; `top` discards it with its data.
  }
}

void TDynamicTree::LoadChildren(TTreeNode* Node) {
  if (!CanLoad()) return;
  auto* node = ObjectAs<TNodeItem>(Node);
  if (!node || !node->Info()) return;
  // Threads keep plain pointers to their parent nodes, so those loading for the children must be
  // detached before the children are deleted.
  for (int i = 0; i < node->Count(); ++i) DetachThreadsBelow(node->Item(i));
  node->DeleteChildren();
  TOwned<TADOQuery> query(New<TADOQuery>(nullptr));
  query->SetConnection(FAdoConn);
  query->SetSQLText(ChildQuery(node->Info()->Id));
  // Set before any row arrives, so that opening the node again while its thread is running starts
  // no second query.
  node->ChildrenLoaded = true;
  if (!FSyncDataLoad) {
    StartQueryThread(node, std::move(query));
    return;
  }
  const uint64_t generation = FGeneration;
  const TNodesUpdate update(*this);
  query->Open();
  for (query->First(); !query->Eof(); query->Next()) {
    if (!CanLoad()) break;
    AddRecordNode(node, nullptr, query->Fields());
    if (Deactivated(generation)) break;
  }
}

// Adds one row below Parent or, for a threaded load, below the thread's node. A row that fails
// once its fields are being read is dropped without an error, and the load goes on with the next
// row.
void TDynamicTree::AddRecordNode(TNodeItem* Parent, const TQueryThread* Thread,
                                 const TFields& Fields) {
  const auto threadTerminated = [Thread] { return Thread && Thread->IsTerminated(); };
  if (!CanLoad() || threadTerminated()) return;
  // Read only after the check above: a terminated thread may point to a node that has been
  // deleted.
  if (Thread) Parent = ObjectAs<TNodeItem>(Thread->FParentNode);
  const uint64_t generation = FGeneration;
  TOwned<TNodeItem> pending(New<TNodeItem>(FTreeView->Items()));
  TItemInfoClass itemInfoClass = &NewItemInfo<TItemInfo>;
  if (OnBeforAddNode) OnBeforAddNode(this, &Fields, pending.get(), itemInfoClass);
  if (Deactivated(generation)) return;
  TItemInfo* info = (itemInfoClass ? itemInfoClass : &NewItemInfo<TItemInfo>)();
  pending->SetData(info);
  if (!Parent || !Parent->Info()) {
    pending.reset();
    if (CanLoad() && !threadTerminated()) throw TExceptDynamicTree(kNodeInfoLost);
    return;
  }
  TNodeItem* record = pending.get();
  try {
    info->Kind = ikRecord;
    info->Node = record;
    info->Id = Fields.FieldByName(FFieldId)->AsString();
    info->Pid = Fields.FieldByName(FFieldPid)->AsString();
    info->Caption = Fields.FieldByName(FFieldCaption)->AsString();
    // The texts must be equal exactly: with ValueIsLeaf "1", a field giving "01" is no leaf.
    info->IsLeaf = Fields.FieldByName(FFieldIsLeaf)->AsString() == FValueIsLeaf;
    // A text set by OnBeforAddNode stays. Without a FieldText, caption Sales and id 12 give
    // "Sales(12)".
    if (Trim(record->Text()).empty())
      record->SetText(FFieldText.empty() ? info->Caption + "(" + info->Id + ")"
                                         : Fields.FieldByName(FFieldText)->AsString());
    if (KeyAmongAncestors(Parent, info->Id) || !CanLoad()) return;
    FTreeView->Items()->AddNode(record, Parent, record->Text(), info, naAddChild);
    // The tree owns the node from here on; the handler below tells by the empty `pending` that it
    // must remove the node itself.
    pending.release();
    // TreeViewExpanding asked for this node to open, but a threaded load had no rows to show then.
    // The first row opens it, and the flag is cleared first so that this happens once.
    if (Parent->ExpandPending) {
      Parent->ExpandPending = false;
      Parent->Expand(false);
      if (Deactivated(generation)) return;
    }
    if (OnAfterAddNode) OnAfterAddNode(this, &Fields, record, info);
    if (Deactivated(generation)) return;
    // A leaf is marked as loaded, so opening it runs no query. With LoadAll the record's own
    // children are requested now; otherwise a placeholder stands in for them.
    if (info->IsLeaf) {
      record->ChildrenLoaded = true;
    } else if (FLoadAll) {
      LoadAllChildren(record);
    } else {
      AddPlaceholder(record, itemInfoClass);
    }
    if (Deactivated(generation)) return;
    DoAutoExpand();
  } catch (...) {
    // The row's node goes with anything below it; the next row goes on.
    if (!pending && !Deactivated(generation)) {
      // A row that failed before it was attached is discarded by `pending`; after a deactivation
      // the node is already gone.
      DetachThreadsBelow(record);
      TObject::Free(record);
    }
  }
}

// Catching the database error here keeps it from AddRecordNode, whose handler would remove the
// record itself.
void TDynamicTree::LoadAllChildren(TNodeItem* Record) {
  const uint64_t generation = FGeneration;
  try {
    LoadChildren(Record);
  } catch (const EDatabaseError&) {
    // The record stays, with the rows read before the failure.
    if (!Deactivated(generation)) FLoadFailure = std::current_exception();
  }
}

// The add events are not raised for a placeholder. It takes the record's item class, but its Kind
// keeps it out of the key comparison.
void TDynamicTree::AddPlaceholder(TNodeItem* Node, TItemInfoClass ItemInfoClass) {
  TOwned<TNodeItem> placeholder(NewNode(ItemInfoClass));
  TItemInfo* info = placeholder->Info();
  info->Kind = ikPlaceholder;
  info->Node = nullptr;
  if (!CanLoad()) return;
  FTreeView->Items()->AddNode(placeholder.get(), Node, kPlaceholderText, info, naAddChild);
  placeholder->PlaceholderList = FPlaceholders.get();
  FPlaceholders->Add(placeholder.release());
  DoAutoExpand();
}

// The view's former handler runs first and may refuse the expansion or switch the tree off; in
// both cases nothing is loaded.
void TDynamicTree::TreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion) {
  const uint64_t generation = FGeneration;
  if (FOldOnExpanding) FOldOnExpanding(Sender, Node, AllowExpansion);
  if (!AllowExpansion || Deactivated(generation)) return;
  auto* node = ObjectAs<TNodeItem>(Node);
  if (!node || !node->Info() || node->ChildrenLoaded) return;
  node->ExpandPending = true;
  LoadChildren(node);
}

// ---- Background loading ----------------------------------------------------

void TDynamicTree::StartQueryThread(TNodeItem* Node, TOwned<TADOQuery> Query) {
  // From here the query belongs to the link, until FOnQueryOpened hands it to
  // QueryThreadDataReady; if that never happens, OnTerminate frees it. The handlers share the
  // link, so it outlives the tree, and DetachThread clears its Tree pointer to stop calls to a
  // component that may be gone.
  TADOQuery* query = Query.release();
  auto* thread = New<TQueryThread>(true, query);
  auto link = std::make_shared<TThreadLink>(TThreadLink{this, query});
  FThreads->Add(thread);
  FThreadLinks[thread] = link;
  thread->OnTerminate = [link](TObject* Sender) {
    // A query that was not handed over is still the creator's.
    TObject::Free(std::exchange(link->Query, nullptr));
    if (link->Tree) link->Tree->QueryThreadTerminate(Sender);
  };
  thread->FOnQueryOpened = [this, link](TQueryThread* Sender, TADOQuery* DataSet) {
    link->Query = nullptr;
    QueryThreadDataReady(Sender, DataSet);
  };
  thread->FParentNode = Node;
  // Even a terminated thread is resumed, because its OnTerminate is what frees the query.
  if (!CanLoad()) thread->Terminate();
  thread->Resume();
}

void TDynamicTree::QueryThreadDataReady(TQueryThread* Thread, TADOQuery* DataSet) {
  TOwned<TADOQuery> query(DataSet);
  if (Thread->IsTerminated() || !CanLoad()) return;
  // ProcessMessages can free this component, so `self` is tested before any member is used. It can
  // also switch the tree off and on again, which CanLoad would not notice; the old thread's
  // terminated flag then ends the loop.
  const std::weak_ptr<TDynamicTree*> self = FSelf;
  for (query->First(); !query->Eof() && !Thread->IsTerminated(); query->Next()) {
    if (!CanLoad()) break;
    AddRecordNode(nullptr, Thread, query->Fields());
    if (!CanLoad()) break;
    Application->ProcessMessages();
    if (self.expired() || !CanLoad()) break;
  }
}

void TDynamicTree::QueryThreadTerminate(TObject* Sender) {
  // If CanLoad fails here it has just switched the tree off, and Deactivate has emptied both
  // lists.
  if (!CanLoad()) return;
  auto* thread = static_cast<TQueryThread*>(Sender);
  FThreads->Remove(thread);
  FThreadLinks.erase(thread);
}

// Does not wait for the thread: it is told to stop, loses its callbacks into the tree and finishes
// alone. The entry at Index disappears, so loops that call this run backwards.
void TDynamicTree::DetachThread(int Index) {
  auto* thread = static_cast<TQueryThread*>(FThreads->Items(Index));
  thread->Terminate();
  thread->FOnQueryOpened = nullptr;
  if (auto link = FThreadLinks.find(thread); link != FThreadLinks.end()) {
    link->second->Tree = nullptr;
    FThreadLinks.erase(link);
  }
  FThreads->Delete(Index);
}

bool TDynamicTree::RowsPending(const TTreeNode* Node) const {
  for (int i = 0; i < FThreads->Count(); ++i)
    if (static_cast<const TQueryThread*>(FThreads->Items(i))->FParentNode == Node) return true;
  return false;
}

// Covers threads loading for Node itself as well as for its descendants, by walking up from each
// thread's parent node. Call it before Node is freed.
void TDynamicTree::DetachThreadsBelow(const TTreeNode* Node) {
  for (int i = FThreads->Count() - 1; i >= 0; --i) {
    const auto* thread = static_cast<const TQueryThread*>(FThreads->Items(i));
    for (const TTreeNode* n = thread->FParentNode; n; n = n->Parent())
      if (n == Node) {
        DetachThread(i);
        break;
      }
  }
}

// ---- Auto-expand -----------------------------------------------------------

TTreeNode* TDynamicTree::GetDeepestFirstNode() const {
  TTreeNode* node = FTreeView->Items()->GetFirstNode();
  while (node && node->getFirstChild()) node = node->getFirstChild();
  return node;
}

void TDynamicTree::DoAutoExpand() {
  if (!FActive) return;
  if (FAutoExpandKind == aekTitleNode) ExpandTitleNode();
  if (FAutoExpandKind == aekFirstLeaf) ExpandFirstLeaf();
}

// AutoExpanded makes this happen once per top node, so rows arriving later do not take the
// selection back from the user.
void TDynamicTree::ExpandTitleNode() {
  auto* first = ObjectAs<TNodeItem>(FTreeView->Items()->GetFirstNode());
  if (!first || first->AutoExpanded || (first->Expanded() && first->Selected())) return;
  const uint64_t generation = FGeneration;
  first->SetSelected(true);
  if (Deactivated(generation)) return;
  first->Expand(false);
  if (Deactivated(generation)) return;
  // A top node whose rows are still on their way cannot open yet; the step
  // runs again as they arrive.
  if (first->Expanded() || !RowsPending(first)) first->AutoExpanded = true;
}

// Starting from a placeholder under A, opening A replaces it by A's rows; the walk then takes the
// first of them, say A1, opens it and goes on to its first child. In a threaded load A has no
// child yet, so the walk returns without selecting and runs again when a row is added.
void TDynamicTree::ExpandFirstLeaf() {
  auto* deepest = ObjectAs<TNodeItem>(GetDeepestFirstNode());
  if (!deepest || deepest->AutoExpanded || deepest->Selected()) return;
  const uint64_t generation = FGeneration;
  TTreeNode* selected = deepest;
  TTreeNode* current = deepest;
  // Walks down the first-child chain, expanding (and so loading) each node,
  // and selects the first node without children.
  for (TTreeNode* parent = current->Parent(); parent; parent = current->Parent()) {
    parent->Expand(false);
    if (Deactivated(generation)) return;
    current = parent->getFirstChild();
    if (!current) return;
    selected = current;
    current->Expand(false);
    if (Deactivated(generation)) return;
    current = current->getFirstChild();
    if (!current) break;
  }
  selected->SetSelected(true);
  if (Deactivated(generation)) return;
  if (auto* node = ObjectAs<TNodeItem>(selected)) node->AutoExpanded = true;
}
