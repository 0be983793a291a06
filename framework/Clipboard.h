#pragma once
// The clipboard's text. Making a Clipboard opens it; Close ends the use.
#include <QString>

namespace fw {

class Clipboard {
  public:
    Clipboard();
    ~Clipboard();
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    // Whether the clipboard holds text; an empty text counts as none.
    bool TextAvailable() const;
    QString Text() const;
    void SetText(const QString& text);
    void Close();

  private:
    bool open_ = true;
};

} // namespace fw
