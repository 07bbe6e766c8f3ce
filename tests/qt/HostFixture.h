// Tests of the substitute host: a demo database made once per run, the
// host's own pieces (records, frame, the real plug-in library) on the Qt
// backend, and the quota-host executable.
#pragma once

#include <QString>
#include <string>

#include "QtFixture.h"

// A demo database for this test run, made on first use.
const std::string& DemoDatabasePath();

// Answers the next message box that shows the button `button` by clicking
// it; its text goes to `shownText` when given.
void AnswerMessageBox(const QString& button, QString* shownText = nullptr);

// `text` as one word of a shell command, whatever characters it holds.
std::string ShellWord(const std::string& text);

// Runs a shell command (its output and errors to `output`); its exit
// status, -1 when it did not exit.
int RunShellCommand(const std::string& command, std::string* output = nullptr);

// Runs the host executable with `args` (its output to `output`); its exit
// status.
int RunHostProgram(const std::string& args, std::string* output = nullptr);
