#include "ui/qt/Controls.h"
#include "ui/qt/Makers.h"
#include "ui/qt/Style.h"

#include <QMouseEvent>
#include <functional>
#include <optional>

namespace ui::qt {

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

} // namespace

std::unique_ptr<ScrollBarControl> makeScrollBar(QWidget* client, const Rect& place,
                                                const THIScrollBar::Settings& settings, THIScrollBar& element)
{
    auto* bar = new CodeScrollBar(settings.vertical ? Qt::Vertical : Qt::Horizontal, client);
    bar->setRange(settings.minimum, settings.maximum);
    bar->setPageStep(settings.page);
    bar->setSingleStep(settings.line);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setAccessibleName(QString::fromStdString(settings.name));
    // Its menu would move the bar without a scroll action to report.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    paintBackground(bar, settings.colour);
    qt::place(bar, place);
    bar->reportEndTo([&element] { element.userScrolled(ScrollAction::End); });
    // A user action, before the toolkit applies it: the value is still the
    // old position, the slider position the one a drag or the wheel asks
    // for. The rules set the new value, which the toolkit then keeps, as it
    // keeps one that the chain of the report sets.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [&element, bar](int action) {
        if (const std::optional<ScrollAction> scroll = scrollAction(action))
            element.userScrolled(*scroll, bar->sliderPosition());
    });
    bar->show();
    return std::make_unique<Bar>(bar);
}

} // namespace ui::qt
