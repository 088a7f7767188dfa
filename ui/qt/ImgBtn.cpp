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
        return QAbstractButton::hitButton(pos) && (mask().isEmpty() || mask().contains(pos));
    }

private:
    QPixmap picture_;
};

} // namespace

THIImgBtn::THIImgBtn(Surface& parent, const Settings& settings)
{
    const QPixmap picture = qt::bitmapResource(settings.picture);
    auto* button = new PictureButton(parent.widget(), picture);
    native_ = std::make_unique<Native>(Native{button});
    qt::place(button, settings.rect);
    if (settings.mode == Mode::Shaped) {
        const QColor background = picture.toImage().pixelColor(0, 0);
        button->setMask(picture.createMaskFromColor(background, Qt::MaskInColor));
        QObject::connect(button, &QAbstractButton::clicked, button, [this] { onClick.fire(); });
    } else {
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    button->setVisible(settings.visible);
}

THIImgBtn::~THIImgBtn()
{
    delete native_->button.data();
}

void THIImgBtn::setVisible(bool visible)
{
    native_->button->setVisible(visible);
}

} // namespace ui
