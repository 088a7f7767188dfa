/*
 * Builds the top-level window hidden, with a client area whose surface takes the controls, and
 * looks after its size and place. The constructor sizes the window before centring it, because the
 * centre is worked out from the size, and registers it last for its handle number. start() only
 * fires onCreate; show() is a separate step.
 */
#include "ui/MainForm.h"

#include "ui/qt/BmpImage.h"
#include "ui/qt/MainFormNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Windows.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace ui {

namespace {

// An icon resource is a 32-bit BMP with alpha per size.
QIcon iconResource(const std::string& name)
{
    QIcon icon;
    // The name "app" would load ":/icons/app-16.bmp" up to "app-64.bmp"; a size that is missing
    // adds nothing to the icon.
    for (int size : {16, 32, 48, 64}) {
        const QString path = QStringLiteral(":/icons/%1-%2.bmp").arg(QString::fromStdString(name)).arg(size);
        icon.addPixmap(QPixmap::fromImage(qt::bmpResource(path, true)));
    }
    return icon;
}

} // namespace

void THIMainForm::Native::fitTo(int extraHeight)
{
    // The client area keeps its size and the extra height opens below it. A fixed size also keeps
    // the user from resizing the window.
    window->setFixedSize(client->width(), client->height() + extraHeight);
}

void THIMainForm::Native::centre()
{
    const QRect screen = window->screen()->geometry();
    // The real frame is not known before the window shows, so the design's border and title
    // heights stand in. On a screen 1920 wide starting at 0, an outer width of 400 puts the left
    // edge at 760.
    const int outerWidth = window->width() + 2 * THIMainForm::designBorder;
    const int outerHeight = window->height() + 2 * THIMainForm::designBorder + THIMainForm::designTitleHeight;
    window->move(screen.left() + (screen.width() - outerWidth) / 2,
                 screen.top() + (screen.height() - outerHeight) / 2);
}

THIMainForm::THIMainForm(const Settings& settings) : native_(std::make_unique<Native>())
{
    QWidget* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                | Qt::WindowCloseButtonHint);
    native_->window = window;
    window->setWindowTitle(QString::fromStdString(settings.caption));
    window->setFont(qt::fontOf(settings.font));
    qt::paintBackground(window, settings.colour);
    if (!settings.icon.empty())
        window->setWindowIcon(iconResource(settings.icon));

    native_->client = new QWidget(window);
    native_->client->setGeometry(0, 0, clientWidthOf(settings.outer), clientHeightOf(settings.outer));
    native_->surface = std::make_unique<Surface>(native_->client);
    native_->fitTo(0);
    window->winId(); // creates the native window, still hidden
    native_->centre();
    native_->handle = qt::registerWindow(window);
}

THIMainForm::~THIMainForm()
{
    // Unregistered first, so that the handle never stands for a deleted window.
    qt::unregisterWindow(native_->handle);
    delete native_->window;
}

Surface& THIMainForm::clientArea() const
{
    return *native_->surface;
}

void THIMainForm::start()
{
    onCreate.fire();
}

void THIMainForm::show()
{
    // Centred again at the first show, as the height may have changed since construction; later
    // shows leave the window where the user moved it.
    if (!native_->shown) {
        native_->shown = true;
        native_->centre();
    }
    native_->window->show();
}

int THIMainForm::handleNumber() const
{
    return native_->handle;
}

} // namespace ui
