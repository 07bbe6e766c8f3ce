/*
 * Sorts SQLite result codes by their low byte, so that extended codes join their primary one:
 * SQLITE_BUSY_SNAPSHOT, 517, masks to 5 and gives Busy.
 */
#include "platform/db/DatabaseFailure.h"

#include <sqlite3.h>

TDbFailure DbFailureOf(int errorCode) {
  switch (errorCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return TDbFailure::Busy;
    case SQLITE_FULL:
      return TDbFailure::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return TDbFailure::Corrupt;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      return TDbFailure::IOError;
    case SQLITE_READONLY:
      return TDbFailure::ReadOnly;
    case SQLITE_CONSTRAINT:
      return TDbFailure::Constraint;
    default:
      return TDbFailure::Other;
  }
}
