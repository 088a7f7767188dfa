// Hit testing: which widget a click reaches and what the model makes of it.
#include "RandomSession.h"
#include "SessionText.h"

#include "ui/qt/CheckBoxNative.h"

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
        if (!w || w->isWindow() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QPoint inside = local - w->pos();
        if (!w->rect().contains(inside))
            continue;
        // A segment picture shows as the pattern says and takes clicks on
        // its bar only: the pixels that differ from its top left one.
        const QImage* picture = nullptr;
        bool shows = !w->isHidden();
        for (int bit = 0; bit < 8; ++bit) {
            const bool lit = (pattern >> bit) & 1;
            if (w == panel_.unlit[bit]) {
                picture = &pictures_[0][bit];
                shows = !lit;
            }
            if (w == panel_.lit[bit]) {
                picture = &pictures_[1][bit];
                shows = lit;
            }
        }
        if (!shows)
            continue;
        if (picture) {
            if (!picture->rect().contains(inside) || picture->pixel(inside) == picture->pixel(0, 0))
                continue;
        } else if (!w->mask().isEmpty() && !w->mask().contains(inside)) {
            continue;
        }
        const Hit deeper = under(w, inside, pattern);
        return deeper.widget ? deeper : Hit{w, inside};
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
        if (hit.widget == panel_.unlit[bit] || hit.widget == panel_.lit[bit]) {
            model_.editor.toggleBit(bit);
            onBar = true;
            ++coverage_.segmentClicks;
        }
        if (hit.widget == panel_.boxes[bit] && CheckBoxHit::hits(panel_.boxes[bit], hit.local)) {
            model_.editor.toggleBit(bit);
            ++coverage_.bitBoxClicks;
        }
        onPictureRect = onPictureRect || panel_.unlit[bit]->geometry().contains(panel_.panel->mapFrom(window(), point));
    }
    coverage_.clicksBesideBars += onPictureRect && !onBar;
    if (hit.widget == widget(Target::AnodeBox) && CheckBoxHit::hits(scheme_.commonAnodeBox.native().box, hit.local)) {
        model_.anodeClicked();
        ++coverage_.anodeClicks;
    }
    if (hit.widget == widget(Target::StayOnTopBox) && CheckBoxHit::hits(scheme_.stayOnTopBox.native().box, hit.local))
        model_.stayOnTop = !model_.stayOnTop;
}

} // namespace random_input
