// Counted queries: TARQuery lives exactly as long as some IARQuery reference
// to it is held, and the routines that open and run statements on a
// connection.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/untDataBaseConn.h"
#include "platform/db/ADOQuery.h"
#include "shell/HostRecords.h"

class TARQuery;

// {DEA3183F-28EB-4F96-AF59-650794C3F468}
inline constexpr TGUID IID_IARQuery = {
    0xDEA3183F, 0x28EB, 0x4F96, {0xAF, 0x59, 0x65, 0x07, 0x94, 0xC3, 0xF4, 0x68}};

class IARQuery {
 public:
  virtual int32_t QueryInterface(const TGUID& Iid, void** Obj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;
  // The query itself; takes no reference.
  virtual TARQuery* GetQuery() = 0;

 protected:
  ~IARQuery() = default;
};

// A handle variable of IARQuery: copying adds a reference, overwriting,
// clearing or leaving scope drops one.
class IARQueryPtr {
 public:
  IARQueryPtr() = default;
  explicit IARQueryPtr(IARQuery* query) : query_(query) {
    if (query_) query_->_AddRef();
  }
  IARQueryPtr(const IARQueryPtr& other) : IARQueryPtr(other.query_) {}
  IARQueryPtr(IARQueryPtr&& other) noexcept : query_(other.query_) { other.query_ = nullptr; }
  IARQueryPtr& operator=(IARQueryPtr other) noexcept {
    std::swap(query_, other.query_);
    return *this;
  }
  ~IARQueryPtr() { Reset(); }

  void Reset() {
    IARQuery* dropped = query_;
    query_ = nullptr;
    if (dropped) dropped->_Release();
  }
  IARQuery* Get() const { return query_; }
  IARQuery* operator->() const { return query_; }
  explicit operator bool() const { return query_ != nullptr; }

 private:
  IARQuery* query_ = nullptr;
};

class TARQuery : public TADOQuery, public IARQuery {
  QS_CLASS(TARQuery, TADOQuery)

 public:
  explicit TARQuery(TComponent* owner);

  int32_t QueryInterface(const TGUID& Iid, void** Obj) override;
  int32_t _AddRef() override;
  // Destroys the query when the last reference goes, unless it is being
  // destroyed already.
  int32_t _Release() override;
  TARQuery* GetQuery() override { return this; }

  int32_t RefCount() const { return FRefCount; }
  void BeforeDestruction() override;

 private:
  int32_t FRefCount = 0;
  bool FDestroying = false;
};

// Query receives the only reference to a new query of SQL, open on Conn. The
// handle it held is dropped first; after a failure it is empty, no query is
// left behind and the error goes on.
void OpenQuery(TAdoConn* Conn, const std::string& SQL, IARQueryPtr& Query,
               TCursorKind Cursor = TCursorKind::Static);
// Runs SQL on Conn through a command of its own; rows are discarded.
void ExecSQL(TAdoConn* Conn, const std::string& SQL);
// Frees Query when no handle refers to it; nullptr is ignored.
void ReleaseARQuery(TARQuery* Query);
