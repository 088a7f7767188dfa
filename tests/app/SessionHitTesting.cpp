// Hit testing: which widget a click reaches and what the model makes of it.
#include "RandomSession.h"
#include "SessionText.h"

#include "ui/qt/Controls.h"

#include <QCheckBox>

namespace random_input {

namespace {

// Whether a press at that point of the box would toggle it: the toolkit's
// own test, which leaves out the part of the box beside its indicator and text.
struct CheckBoxHit : QCheckBox {
    static bool hits(const QCheckBox* box, QPoint local) { return (box->*(&CheckBoxHit::hitButton))(local); }
};

} // namespace

Session::Hit Session::under(QWidget* parent, QPoint local, int pattern) const
{
    const QObjectList& children = parent->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || w->isWindow() || w->isHidden() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QPoint inside = local - w->pos();
        if (!w->rect().contains(inside))
            continue;
        if (!w->mask().isEmpty() && !w->mask().contains(inside))
            continue;
        const Hit deeper = under(w, inside, pattern);
        return deeper.widget ? deeper : Hit{w, inside};
    }
    if (parent != panel_.client)
        return {};
    // A segment picture shows as the pattern says and takes clicks on its
    // bar only: the pixels that differ from its top left one. The unlit one
    // lies on top.
    for (int lit = 0; lit < 2; ++lit) {
        for (int bit = 0; bit < 8; ++bit) {
            if (((pattern >> bit) & 1) != lit)
                continue;
            const QImage& picture = pictures_[lit][bit];
            const QPoint inside = local - QPoint(5, 5) - editor_tests::PanelView::placeOf(*panel_.unlit[bit]).topLeft();
            if (picture.rect().contains(inside) && picture.pixel(inside) != picture.pixel(0, 0))
                return {parent, local, bit};
        }
    }
    return {};
}

// What a click that reached that widget does, as the model sees it.
void Session::clickReached(const Hit& hit, QPoint point)
{
    if (!hit.widget)
        return;
    bool onBar = false;
    bool onPictureRect = false;
    for (int bit = 0; bit < 8; ++bit) {
        if (hit.pictureBit == bit) {
            model_.editor.toggleBit(bit);
            onBar = true;
            ++coverage_.segmentClicks;
        }
        if (hit.widget == panel_.boxes[bit] && CheckBoxHit::hits(panel_.boxes[bit], hit.local)) {
            model_.editor.toggleBit(bit);
            ++coverage_.bitBoxClicks;
        }
        onPictureRect = onPictureRect
            || editor_tests::PanelView::placeOf(*panel_.unlit[bit]).contains(panel_.client->mapFrom(window(), point) - QPoint(5, 5));
    }
    coverage_.clicksBesideBars += onPictureRect && !onBar;
    if (hit.widget == widget(Target::AnodeBox) && CheckBoxHit::hits(ui::qt::widgetOf(scheme_.commonAnodeBox), hit.local)) {
        model_.anodeClicked();
        ++coverage_.anodeClicks;
    }
    if (hit.widget == widget(Target::StayOnTopBox) && CheckBoxHit::hits(ui::qt::widgetOf(scheme_.stayOnTopBox), hit.local))
        model_.stayOnTop = !model_.stayOnTop;
}

} // namespace random_input
