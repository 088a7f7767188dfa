#pragma once

#include "ui/FormControl.h"
#include "ui/MainForm.h"
#include "ui/Scene.h"

#include <QPointer>
#include <QWidget>

namespace ui::qt {

// The client area of a window: draws the scene below its child controls and
// hands it the left mouse button.
class ClientArea final : public QWidget {
public:
    ClientArea(QWidget* window, Scene& scene);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Scene& scene_;
};

// The top-level window of THIMainForm.
class Form final : public FormControl {
public:
    Form(const THIMainForm::Settings& settings, Scene& scene);
    ~Form() override;

    Rect screen() const override;
    Size outerSize() const override;
    void moveTo(Point outerTopLeft) override;
    void reserveBelow(int height) override;
    void show() override;
    void setStayOnTop(bool on) override;
    void activate() override;
    void repaint(const Rect& area) override;

    QWidget* window() const { return window_; }
    // Where the controls stand.
    QWidget* client() const { return client_; }

private:
    QPointer<QWidget> window_;
    ClientArea* client_;
};

} // namespace ui::qt
