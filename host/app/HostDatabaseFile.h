// The host database file: made with the demo data on first run, checked on
// every other.
#pragma once

#include <string>

// With `createDemo`, a file that does not exist yet is made (folders too)
// with the host's schema and the demo data, all or nothing: a failed run
// leaves no file behind. Any existing file must open as an SQLite database
// holding the host's tables and views, every page of it sound. Raises
// THostStartError with the file name and the reason (locked by another
// program, damaged, not the host's). Checking changes nothing in the file
// but for adding what an older file lacks of the schema (indexes the
// queries need), which it reports on the standard error.
void PrepareHostDatabase(const std::string& path, bool createDemo);
