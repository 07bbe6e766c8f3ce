/*
 * Puts seven units in the host's database and gives tests a text picture of the tree view to
 * compare. Configure points the tree at that table, and the statement trace fills a list that
 * lives in the fixture.
 */
#include "DynamicTreeFixture.h"

#include <sqlite3.h>

#include "support/TreeTestSupport.h"

namespace {
// The context is the fixture's statements vector. One trailing line break is cut off, so that a
// test can compare the whole text.
int RecordStatement(unsigned, void* context, void* statement, void*) {
  std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
  if (sql.ends_with("\r\n")) sql.resize(sql.size() - 2);
  static_cast<std::vector<std::string>*>(context)->push_back(sql);
  return 0;
}
}  // namespace

DynamicTreeFixture::DynamicTreeFixture()
    : view(New<TTreeView>(nullptr)), tree(New<TDynamicTree>(nullptr)) {
  Application = host.HostApplication();
  Screen = host.HostScreen();
  // leafflag '0' marks a unit without units below it.
  host.Database().Exec(
      "insert into pubdept (eid, peid, ename, leafflag) values"
      " ('001', '', '总局', '1'), ('001001', '001', '一处', '1'),"
      " ('001001001', '001001', '一科', '0'), ('001001002', '001001', '二科', '0'),"
      " ('001002', '001', '二处', '0'), ('002', '', '分局', '1'), ('003', '', '直属', '0')");
}

DynamicTreeFixture::~DynamicTreeFixture() {
  // The trace holds a pointer to statements, a member that is destroyed before the host and its
  // connection, so it is switched off first.
  sqlite3_trace_v2(host.Database().Def()->Handle(), 0, nullptr, nullptr);
  tree.reset();
  view.reset();
}

void DynamicTreeFixture::Configure(const std::string& Condition) {
  ConfigureUnitTree(*tree, {"select eid, peid, ename, leafflag", "from pubdept" + Condition},
                    host.Database().Def(), view.get());
  // Top-level units have an empty peid, so this value selects 001, 002 and 003.
  tree->SetTopVirNodeIdValue("");
}

std::vector<std::string> DynamicTreeFixture::Shown() const {
  std::vector<std::string> lines;
  for (int i = 0; i < view->Items()->Count(); ++i) {
    const TTreeNode* node = view->Items()->Item(i);
    lines.push_back(std::string(static_cast<size_t>(node->Level()) * 2, ' ') + node->Text() +
                    (node->Expanded() ? "+" : "") + (node->Selected() ? "*" : ""));
  }
  return lines;
}

TTreeNode* DynamicTreeFixture::FindNode(const std::string& text) const {
  return FindNodeByText(*view, text);
}

void DynamicTreeFixture::TraceStatements() {
  sqlite3_trace_v2(host.Database().Def()->Handle(), SQLITE_TRACE_STMT, &RecordStatement,
                   &statements);
}
