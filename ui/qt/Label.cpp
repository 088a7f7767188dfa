/*
 * Makes a text label as a QLabel on the parent surface's widget and deletes it with the element.
 */
#include "ui/Label.h"

#include "ui/qt/LabelNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"

namespace ui {

namespace {

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    }
    // Reached only by a value that matches no case, which is treated as Left.
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

THILabel::THILabel(Surface& parent, const Settings& settings)
{
    auto* label = new QLabel(QString::fromStdString(settings.caption), parent.widget());
    native_ = std::make_unique<Native>(Native{label});
    label->setAlignment(qtAlignment(settings.alignment));
    label->setFont(qt::fontOf(settings.font));
    qt::paintBackground(label, settings.colour);
    qt::place(label, settings.rect);
    // Comes after the font, which the size hint depends on. The top left corner stays, whatever
    // the alignment.
    if (settings.autoSize)
        label->resize(label->sizeHint());
    label->show();
}

THILabel::~THILabel()
{
    // The QPointer does not own the label; it is null if the parent widget went first, and
    // deleting null does nothing.
    delete native_->label.data();
}

} // namespace ui
