#pragma once
// File types: a name and its extensions, registered with the framework under
// the name when their text form is first taken.
#include <QString>
#include <QStringList>

namespace fw {

class FileType {
  public:
    ~FileType();

    QString Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    // Extensions without dots, separated by ";" ("*" or "*.*" stand for every file).
    QString Extensions() const { return extensions_; }
    void SetExtensions(const QString& extensions) { extensions_ = extensions; }
    QString MacType() const { return macType_; }
    void SetMacType(const QString& type) { macType_ = type; }
    QString MacCreator() const { return macCreator_; }
    void SetMacCreator(const QString& creator) { macCreator_ = creator; }

    // The text form: registers the type and gives its name.
    QString ToString();

  private:
    QString name_, extensions_, macType_, macCreator_;
};

// The extensions of the type registered under name; empty when none is.
QStringList RegisteredExtensions(const QString& name);
bool IsFileTypeRegistered(const QString& name);
// Forgets every registered type.
void ReleaseFileTypes();
// Whether a file's name has one of the extensions (letter case ignored).
bool ExtensionMatches(const QStringList& extensions, const QString& fileName);

} // namespace fw
