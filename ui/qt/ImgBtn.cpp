/*
 * Makes a button that shows a bitmap and, in Shaped mode, takes clicks only inside the bitmap's
 * outline. makeButton builds the widget and its native half first; the public constructor then
 * connects the clicks, since only there does the element exist.
 */
#include "ui/ImgBtn.h"

#include "ui/qt/Bitmap.h"
#include "ui/qt/ImgBtnNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"

#include <QBitmap>
#include <QPainter>

namespace ui {

namespace {

// Paints its picture and nothing else: no hover, pressed or focus look.
class PictureButton final : public QAbstractButton {
public:
    PictureButton(QWidget* parent, QPixmap picture) : QAbstractButton(parent), picture_(std::move(picture))
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }
    // A press that ends outside the shape is no click.
    bool hitButton(const QPoint& pos) const override
    {
        // An empty mask means no shape was set, so the whole rectangle counts.
        return QAbstractButton::hitButton(pos) && (mask().isEmpty() || mask().contains(pos));
    }

private:
    QPixmap picture_;
};

} // namespace

namespace {

std::unique_ptr<THIImgBtn::Native> makeButton(Surface& parent, const THIImgBtn::Settings& settings)
{
    const QPixmap picture = qt::bitmapResource(settings.picture);
    auto* button = new PictureButton(parent.widget(), picture);
    qt::place(button, settings.rect);
    if (settings.mode == THIImgBtn::Mode::Shaped) {
        // The top left pixel sets the background colour: if it is white, every white pixel is cut
        // out, those inside the picture too.
        const QColor background = picture.toImage().pixelColor(0, 0);
        button->setMask(picture.createMaskFromColor(background, Qt::MaskInColor));
    } else {
        // The mouse goes to the widget beneath, as if the picture were painted there.
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return std::make_unique<THIImgBtn::Native>(button);
}

} // namespace

THIImgBtn::THIImgBtn(Surface& parent, const Settings& settings) : THIImgBtn(makeButton(parent, settings), settings)
{
    QAbstractButton* button = native().button;
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { userClicked(); });
}

THIImgBtn::Native& THIImgBtn::native() const
{
    // The cast is unchecked and relies on control_ holding what makeButton returned.
    return static_cast<Native&>(*control_);
}

} // namespace ui
