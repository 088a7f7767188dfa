#include "ui/ScrollBar.h"

#include "ui/qt/ScrollBarNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"

#include <QMouseEvent>
#include <functional>
#include <optional>

namespace ui {

namespace {

// Tells when the mouse lets go of a scroll: the end of an arrow or page
// click and of a thumb drag.
class CodeScrollBar final : public QScrollBar {
public:
    CodeScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

    void reportEndTo(std::function<void()> onEndScroll) { onEndScroll_ = std::move(onEndScroll); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QScrollBar::mousePressEvent(event);
        scrolling_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QScrollBar::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && std::exchange(scrolling_, false) && onEndScroll_)
            onEndScroll_();
    }

private:
    std::function<void()> onEndScroll_;
    bool scrolling_ = false;
};

std::optional<ScrollAction> scrollAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollAction::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollAction::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollAction::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollAction::PageDown;
    case QAbstractSlider::SliderToMinimum:
        return ScrollAction::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollAction::Bottom;
    case QAbstractSlider::SliderMove:
        return ScrollAction::Track;
    default:
        return std::nullopt;
    }
}

std::unique_ptr<THIScrollBar::Native> makeBar(Surface& parent, const THIScrollBar::Settings& settings)
{
    auto* bar = new CodeScrollBar(settings.vertical ? Qt::Vertical : Qt::Horizontal, parent.widget());
    bar->setRange(settings.minimum, settings.maximum);
    bar->setPageStep(settings.page);
    bar->setSingleStep(settings.line);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    // Its menu would move the bar without a scroll action to report.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    qt::paintBackground(bar, settings.colour);
    qt::place(bar, settings.rect);
    return std::make_unique<THIScrollBar::Native>(bar);
}

} // namespace

THIScrollBar::THIScrollBar(Surface& parent, const Settings& settings)
    : THIScrollBar(makeBar(parent, settings), settings)
{
    auto* bar = static_cast<CodeScrollBar*>(native().bar.data());
    bar->reportEndTo([this] { userScrolled(ScrollAction::End); });
    // A user action, before the toolkit applies it: the value is still the
    // old position, the slider position the one a drag or the wheel asks
    // for. The rules set the new value, which the toolkit then keeps, as it
    // keeps one that the chain of the report sets.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar](int action) {
        if (const std::optional<ScrollAction> scroll = scrollAction(action))
            userScrolled(*scroll, bar->sliderPosition());
    });
    bar->show();
}

THIScrollBar::Native& THIScrollBar::native() const
{
    return static_cast<Native&>(*control_);
}

} // namespace ui
