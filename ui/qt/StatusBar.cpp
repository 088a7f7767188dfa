/*
 * Puts a sunken, centred label directly below the window's client area, then has the window fitted
 * to the height the label takes.
 */
#include "ui/StatusBar.h"

#include "ui/qt/MainFormNative.h"
#include "ui/qt/StatusBarNative.h"

namespace ui {

THIStatusBar::THIStatusBar(THIMainForm& form, const Settings& settings) : native_(std::make_unique<Native>())
{
    THIMainForm::Native& window = form.native();
    QLabel* bar = new QLabel(QString::fromStdString(settings.text), window.window);
    bar->setAlignment(Qt::AlignCenter);
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Measured after the frame style is set, since the hint includes the frame.
    const int height = bar->sizeHint().height() + 4;
    bar->setGeometry(0, window.client->height(), window.client->width(), height);
    window.fitTo(height);
    bar->show();
    native_->bar = bar;
}

THIStatusBar::~THIStatusBar()
{
    delete native_->bar;
}

} // namespace ui
