// Linked into the tests' own build of the program only: when KORVANE_SHOWN_WINDOWS names a
// file, every window the program shows is written there as it is shown, one line each
// ("Form4 Ship Selection Screen", "QMessageBox Korvane"), so that a test of the program run
// offscreen sees the selection screen or a message box come up as a sign, where it would
// otherwise have only a wait with nothing to see.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

namespace {

class ShownWindows : public QObject {
public:
    ShownWindows(const QString& path, QObject* parent) : QObject(parent), log_(path) {
        // A test that waits on this file would only see nothing come: say why instead.
        if (!log_.open(QIODevice::Append | QIODevice::Text))
            qWarning("KORVANE_SHOWN_WINDOWS: cannot write %s: %s", qPrintable(path), qPrintable(log_.errorString()));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                    : widget->objectName();
                log_.write((name + ' ' + widget->windowTitle() + '\n').toUtf8());
                log_.flush();
            }
        }
        return false;
    }

private:
    QFile log_;
};

void watchShownWindows() {
    const QString path = qEnvironmentVariable("KORVANE_SHOWN_WINDOWS");
    if (path.isEmpty()) return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ShownWindows(path, app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchShownWindows)
