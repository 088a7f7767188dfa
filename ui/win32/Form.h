#pragma once

#include "ui/FormControl.h"
#include "ui/MainForm.h"
#include "ui/Scene.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

// The top-level window of THIMainForm. Its client area draws the scene and
// passes it the left mouse button.
class Form final : public FormControl {
public:
    Form(const THIMainForm::Settings& settings, Scene& scene);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Rect screen() const override;
    Size outerSize() const override;
    void moveTo(Point outerTopLeft) override;
    void reserveBelow(int height) override;
    void show() override;
    void setStayOnTop(bool on) override;
    void activate() override;
    void repaint(const Rect& area) override;

    HWND window() const { return window_; }
    Scene& scene() const { return scene_; }
    // Kept along the bottom edge on every resize.
    void setStatusBar(HWND bar) { statusBar_ = bar; }
    HWND statusBar() const { return statusBar_; }

    // The Form of a window made as one, or null.
    static Form* of(HWND window);

private:
    HWND window_ = nullptr;
    HWND statusBar_ = nullptr;
    Scene& scene_;
};

} // namespace ui::win32
