#include "ui/qt/Form.h"

#include "ui/qt/BmpImage.h"
#include "ui/qt/Painter.h"
#include "ui/qt/SceneAccessible.h"
#include "ui/qt/Style.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>

namespace ui::qt {

namespace {

// An icon resource is a 32-bit BMP with alpha per size.
QIcon iconResource(const std::string& name)
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        const QString path = QStringLiteral(":/icons/%1-%2.bmp").arg(QString::fromStdString(name)).arg(size);
        icon.addPixmap(QPixmap::fromImage(bmpResource(path, true)));
    }
    return icon;
}

} // namespace

ClientArea::ClientArea(QWidget* window, Scene& scene) : QWidget(window), scene_(scene)
{
    // The scene paints every pixel it owns; the window's background shows
    // through the rest.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    makeSceneAccessible(this, scene);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    ScenePainter painter(this);
    const QRect dirty = event->rect();
    scene_.paint(painter, {dirty.left(), dirty.top(), dirty.width(), dirty.height()});
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !scene_.press({at.x(), at.y()}))
        event->ignore();
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !scene_.release({at.x(), at.y()}))
        event->ignore();
}

Form::Form(const THIMainForm::Settings& settings, Scene& scene)
{
    QWidget* window = new QWidget(nullptr,
                                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window_ = window;
    window->setWindowTitle(QString::fromStdString(settings.caption));
    window->setFont(fontOf(settings.font));
    paintBackground(window, settings.colour);
    if (!settings.icon.empty())
        window->setWindowIcon(iconResource(settings.icon));
    client_ = new ClientArea(window, scene);
    client_->setGeometry(0, 0, THIMainForm::clientWidthOf(settings.outer), THIMainForm::clientHeightOf(settings.outer));
    reserveBelow(0);
    window->winId(); // creates the native window, still hidden
}

Form::~Form()
{
    delete window_.data();
}

Rect Form::screen() const
{
    const QRect screen = window_->screen()->geometry();
    return {screen.left(), screen.top(), screen.width(), screen.height()};
}

Size Form::outerSize() const
{
    // The frame is not known before the window shows: the design's stands in.
    return THIMainForm::designOuterOf({window_->width(), window_->height()});
}

void Form::moveTo(Point outerTopLeft)
{
    window_->move(outerTopLeft.x, outerTopLeft.y);
}

void Form::reserveBelow(int height)
{
    window_->setFixedSize(client_->width(), client_->height() + height);
}

void Form::show()
{
    window_->show();
}

void Form::setStayOnTop(bool on)
{
    // Through the native window the flag changes in place; QWidget's own
    // setWindowFlag would hide and re-create a visible window.
    if (QWindow* native = window_->windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        window_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

void Form::activate()
{
    window_->raise();
    window_->activateWindow();
}

void Form::repaint(const Rect& area)
{
    if (window_ && window_->isVisible())
        client_->update(area.left, area.top, area.width, area.height);
}

} // namespace ui::qt
