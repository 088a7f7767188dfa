#include "ui/ScrollBar.h"

#include "ui/qt/ScrollBarNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"

#include <QMouseEvent>
#include <functional>

namespace ui {

namespace {

// Tells when the mouse lets go of a scroll: the end of an arrow or page
// click and of a thumb drag.
class CodeScrollBar final : public QScrollBar {
public:
    CodeScrollBar(Qt::Orientation orientation, QWidget* parent, std::function<void()> onEndScroll)
        : QScrollBar(orientation, parent), onEndScroll_(std::move(onEndScroll))
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QScrollBar::mousePressEvent(event);
        scrolling_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QScrollBar::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && std::exchange(scrolling_, false))
            onEndScroll_();
    }

private:
    std::function<void()> onEndScroll_;
    bool scrolling_ = false;
};

} // namespace

THIScrollBar::THIScrollBar(Surface& parent, const Settings& settings)
{
    auto* bar = new CodeScrollBar(settings.vertical ? Qt::Vertical : Qt::Horizontal, parent.widget(),
                                  [this] { onPosition.fire(currentPosition()); });
    native_ = std::make_unique<Native>(Native{bar});
    bar->setRange(settings.minimum, settings.maximum);
    bar->setPageStep(settings.page);
    bar->setSingleStep(settings.line);
    bar->setValue(settings.position);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    // Its menu would move the bar without a scroll action to report.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    qt::paintBackground(bar, settings.colour);
    qt::place(bar, settings.rect);
    // A user action, before the toolkit applies it: the slider position is
    // already the new, clamped position.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar,
                     [this, bar](int) { onPosition.fire(bar->sliderPosition()); });
    bar->show();
}

THIScrollBar::~THIScrollBar()
{
    delete native_->bar.data();
}

void THIScrollBar::setPosition(int position)
{
    native_->bar->setValue(position); // clamps; actionTriggered is for the user only
}

int THIScrollBar::currentPosition() const
{
    return native_->bar->value();
}

} // namespace ui
