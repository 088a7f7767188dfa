/*
 * Declares the factory through which the toolkit-neutral ui code gets its Qt windows, controls,
 * pictures, timers and text sizes. A form comes first, since the other controls are placed in the
 * client area of its window.
 */
#pragma once

#include "ui/Toolkit.h"

namespace ui::qt {

// The Qt 6 Widgets realisation. A QApplication must exist first.
class WidgetsToolkit final : public Toolkit {
public:
    std::unique_ptr<FormControl> form(const THIMainForm::Settings& settings, Scene& scene) override;
    std::unique_ptr<EditControl> edit(Surface& on, const THIEdit::Settings& settings, THIEdit& element) override;
    std::unique_ptr<MemoControl> memo(Surface& on, const THIMemo::Settings& settings, THIMemo& element) override;
    std::unique_ptr<CheckBoxControl> checkBox(Surface& on, const THICheckBox::Settings& settings,
                                              THICheckBox& element) override;
    // The bar's signal handlers keep a reference to the element, so the element must outlive the
    // bar.
    std::unique_ptr<ScrollBarControl> scrollBar(Surface& on, const THIScrollBar::Settings& settings,
                                                THIScrollBar& element) override;
    std::unique_ptr<StatusBarControl> statusBar(FormControl& form, const THIStatusBar::Settings& settings) override;
    std::shared_ptr<const Bitmap> bitmap(const std::string& name) override;
    // In pixels, unwrapped, for the font as chosen for this very text.
    Size textSize(const std::u16string& text, const Font& font) override;
    std::unique_ptr<rt::IntervalClock> timer() override;
    // Does not wait for the user: dismissed, which may be empty, runs when the box is closed.
    void infoBox(const std::string& title, const std::string& text, std::function<void()> dismissed) override;
};

} // namespace ui::qt
