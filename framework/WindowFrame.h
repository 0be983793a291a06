#pragma once
// The toolkit widget of a window: passes resizes, close requests and drops on.
#include <QMimeData>
#include <QWidget>

namespace fw {

class Window;

class WindowFrame : public QWidget {
    Q_OBJECT
  public:
    explicit WindowFrame(Window* owner);
    void Disown() { owner_ = nullptr; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QStringList AcceptedFiles(const QMimeData* data) const;
    Window* owner_;
};

} // namespace fw
