// The kinds of database failure the windows tell their users apart, read
// from the engine's primary result code that an EDatabaseError carries.
#pragma once

enum class TDbFailure {
  Other,       // no code, or one the user can do nothing about
  Busy,        // another connection holds the lock
  Full,        // the disk (or the file's size limit) is full
  Corrupt,     // the file is damaged or no database at all
  IOError,     // the operating system could not read or write the file
  ReadOnly,    // the file or its folder cannot be written
  Constraint,  // a row the schema refuses
};

TDbFailure DbFailureOf(int errorCode);
