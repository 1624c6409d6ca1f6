#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class EmptyWindow : public QRasterWindow {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect({}, size()), Qt::white); }
};

} // namespace

/// The least that Qt needs to show a window: what the benchmark holds the game's launch against.
int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    EmptyWindow window;
    window.resize(1920, 1080);
    window.show();
    return QGuiApplication::exec();
}
