/*
 * Makes the Qt objects behind the program's abstract controls. For a control on a surface, it
 * takes the client widget of the surface's window and the place the surface gives for the
 * settings' rectangle, and passes both to a maker with the element that the control serves. The
 * status bar, timer and message box are put together here. Text is measured with the font choice
 * that ScenePainter draws with, so sizes and drawing agree.
 */
#include "ui/qt/WidgetsToolkit.h"

#include "ui/qt/Bitmap.h"
#include "ui/qt/Controls.h"
#include "ui/qt/FontForText.h"
#include "ui/qt/Form.h"
#include "ui/qt/Makers.h"
#include "ui/qt/Style.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

namespace ui::qt {

namespace {

class WindowTimer final : public rt::IntervalClock {
public:
    WindowTimer()
    {
        // The timer is also the connection's context, so the lambda, which uses this object, is
        // disconnected when the timer goes with it.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            // Looked up at each tick, so the handler may be set or replaced after the clock is
            // made; an empty one is skipped.
            if (onTick)
                onTick();
        });
    }
    // The ticks repeat until stop(). Starting a running timer begins its interval anew.
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool running() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

QWidget* clientOf(const Surface& surface)
{
    // Unchecked: it holds only while the surface's window is a Form, as form() below makes it.
    return static_cast<Form&>(surface.window()).client();
}

} // namespace

std::unique_ptr<FormControl> WidgetsToolkit::form(const THIMainForm::Settings& settings, Scene& scene)
{
    return std::make_unique<Form>(settings, scene);
}

std::unique_ptr<EditControl> WidgetsToolkit::edit(Surface& on, const THIEdit::Settings& settings, THIEdit& element)
{
    return makeField(clientOf(on), on.place(settings.rect), settings, element);
}

std::unique_ptr<MemoControl> WidgetsToolkit::memo(Surface& on, const THIMemo::Settings& settings, THIMemo& element)
{
    return makeMemo(clientOf(on), on.place(settings.rect), settings, element);
}

std::unique_ptr<CheckBoxControl> WidgetsToolkit::checkBox(Surface& on, const THICheckBox::Settings& settings,
                                                          THICheckBox& element)
{
    return makeCheckBox(clientOf(on), on.place(settings.rect), settings, element);
}

std::unique_ptr<ScrollBarControl> WidgetsToolkit::scrollBar(Surface& on, const THIScrollBar::Settings& settings,
                                                            THIScrollBar& element)
{
    return makeScrollBar(clientOf(on), on.place(settings.rect), settings, element);
}

std::unique_ptr<StatusBarControl> WidgetsToolkit::statusBar(FormControl& form, const THIStatusBar::Settings& settings)
{
    auto& window = static_cast<Form&>(form);
    const QString text = QString::fromStdString(settings.text);
    auto* bar = new QLabel(text, window.window());
    bar->setFont(fontForText(window.window()->font(), text));
    bar->setAlignment(Qt::AlignCenter);
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Font and frame are set by now, as the size hint depends on both. With a hint of 18 and a
    // client 300 high, the bar is 22 high at y 300, just below the client.
    bar->setGeometry(0, window.client()->height(), window.client()->width(), bar->sizeHint().height() + 4);
    bar->show();
    return std::make_unique<StatusLine>(bar);
}

std::shared_ptr<const Bitmap> WidgetsToolkit::bitmap(const std::string& name)
{
    return bitmapResource(name);
}

Size WidgetsToolkit::textSize(const std::u16string& text, const Font& font)
{
    const QString shown = QString::fromStdU16String(text);
    // Flags of 0 ask for no word wrap, but line breaks in the text still count: the width is that
    // of the widest line, the height that of all lines.
    const QSize size = QFontMetrics(fontForText(fontOf(font), shown)).size(0, shown);
    return {size.width(), size.height()};
}

std::unique_ptr<rt::IntervalClock> WidgetsToolkit::timer()
{
    return std::make_unique<WindowTimer>();
}

void WidgetsToolkit::infoBox(const std::string& title, const std::string& text, std::function<void()> dismissed)
{
    // Without a parent nothing else would free the box, hence the delete on close set below.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // finished comes however the box is closed, by its button, by Escape or by the window frame.
    QObject::connect(box, &QMessageBox::finished, box, [dismissed = std::move(dismissed)] {
        if (dismissed)
            dismissed();
    });
    // Unlike exec(), show() returns at once. The caller goes on while the box is still open, so
    // whatever must wait for the user belongs in dismissed.
    box->show();
}

} // namespace ui::qt
