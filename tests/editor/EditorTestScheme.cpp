/*
 * Builds the small window the editor tests run in and gives them access to its real Qt widgets.
 * The scheme links the common-anode box to the panel's host, then installs the panel on the same
 * surface. The view finds the panel's widgets by position alone, so it must be made after the
 * scheme and follows any change of the panel's layout.
 */
#include "EditorTestScheme.h"

#include "AnodeBox.h"

#include "ui/qt/Controls.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace editor_tests {

namespace {

const QPoint panelCorner{5, 5};

} // namespace

EditorTestScheme::EditorTestScheme()
    : anodeBox(scheme.make<ui::THICheckBox>(surface, anodeBoxSettings())),
      panelHost(rt::makeHost<editor::SegmentEditorPanel>(scheme))
{
    top.resize(310, 240);
    scheme.link(panelHost.dataIn(0), anodeBox.checked);
    scheme.link(anodeBox.onCheck, panelHost.in(0));
    panelHost.install<editor::SegmentEditorPanel>(surface);
}

void EditorTestScheme::start()
{
    TestScheme::start();
    panelHost.in(1)(rt::TData());
    anodeBox.doCheck(rt::TData(0));
}

bool EditorTestScheme::show()
{
    top.show();
    top.activateWindow();
    // False if either wait runs out; activation is waited for because key input needs the active
    // window.
    return QTest::qWaitForWindowExposed(&top) && QTest::qWaitForWindowActive(&top);
}

PanelView::PanelView(QWidget& client) : client(&client)
{
    for (QObject* object : client.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            continue;
        // Positions are taken relative to the panel's corner, as the panel's own layout gives
        // them.
        const QPoint at = widget->pos() - panelCorner;
        if (auto* field = qobject_cast<QLineEdit*>(object)) {
            QLineEdit** slot[] = {&charField, &decField, &hexField, &binField};
            // The fields stand at heights 10, 40, 70 and 100, so dividing by 30 gives their slot:
            // 70 / 30 is 2, the hex field.
            if (at.x() == 185 && at.y() % 30 == 10 && at.y() >= 10 && at.y() <= 100)
                *slot[at.y() / 30] = field;
        } else if (auto* bar = qobject_cast<QScrollBar*>(object)) {
            scrollBar = bar;
        } else if (auto* box = qobject_cast<QCheckBox*>(object)) {
            // Bit 0 is the rightmost box, at 261, and bit 7 stands at 156. The division rounds, so
            // the position is worked back from the bit to turn down boxes that are off the grid.
            // The common-anode box is turned down by its height.
            const int bit = (261 - at.x()) / 15;
            if (at.y() == 149 && 261 - 15 * bit == at.x() && bit >= 0 && bit < 8)
                boxes[bit] = box;
        }
    }
}

QPoint PanelView::scrollPartPoint(int subControl) const
{
    QStyleOptionSlider option;
    // Filled by hand, since the scroll bar's own initStyleOption is protected.
    option.initFrom(scrollBar);
    option.orientation = scrollBar->orientation();
    option.minimum = scrollBar->minimum();
    option.maximum = scrollBar->maximum();
    option.sliderPosition = scrollBar->sliderPosition();
    option.sliderValue = scrollBar->value();
    option.singleStep = scrollBar->singleStep();
    option.pageStep = scrollBar->pageStep();
    const QRect part = scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                          static_cast<QStyle::SubControl>(subControl), scrollBar);
    // The style answers in the bar's own coordinates, so the bar's position in its parent is
    // added.
    return scrollBar->geometry().topLeft() + part.center();
}

// Boxes 1 and 2 checked give 2 + 4 = 6. All eight boxes must have been found, as the pointers are
// used unchecked.
int PanelView::boxPattern() const
{
    int pattern = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (boxes[bit]->isChecked())
            pattern |= 1 << bit;
    return pattern;
}

} // namespace editor_tests
