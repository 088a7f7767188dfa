/*
 * A Painter on top of QPainter, which begins on the target when this is constructed and ends when
 * it is destroyed, so an instance belongs inside that widget's paint event.
 */
#pragma once

#include "ui/Scene.h"

#include <QPainter>
#include <QWidget>

namespace ui::qt {

class ScenePainter final : public Painter {
public:
    explicit ScenePainter(QWidget* target) : painter_(target) {}

    void fill(const Rect& place, Colour colour) override;
    void text(const Rect& place, const std::u16string& text, const Font& font, Alignment alignment) override;
    void bitmap(const Bitmap& bitmap, Point at, Size part, bool shaped) override;

private:
    QPainter painter_;
};

} // namespace ui::qt
