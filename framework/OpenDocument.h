#pragma once
// Files opened with the program from the desktop reach the application's
// Event_OpenDocument, one event per file, on the event loop: the files named
// on the command line once the start-up routine has run, and the files that
// later launches hand to the running instance (SingleInstance.h).
#include <QString>
#include <QStringList>

namespace fw {

// Raises the application's Event_OpenDocument for the file at nativePath; while
// a DocumentHold lives, the file waits.
void OpenDocument(const QString& nativePath);

// Holds the delivery of opened files for as long as it lives: a handler that
// asks the user, or relies on what opened files would change, takes one. The
// files that came meanwhile are delivered in their order on the event loop once
// the last hold has ended.
class DocumentHold {
  public:
    DocumentHold();
    ~DocumentHold();
    DocumentHold(const DocumentHold&) = delete;
    DocumentHold& operator=(const DocumentHold&) = delete;
};

// The files named on the command line and not delivered yet, as absolute paths.
QStringList DocumentsAtStart();
// Delivers nothing of the command line any more (they went to another instance).
void ForgetDocumentsAtStart();

// For the runtime: takes the files from the command line (options, which
// begin with "-", are no files) and, after the start-up routine, posts their
// delivery.
void TakeDocumentArguments(int argc, char** argv);
void PostDocumentsAtStart();

} // namespace fw
