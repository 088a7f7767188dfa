/*
 * Declares the toolkit through which the rest of the interface gets its windows, fonts' measures,
 * timers and message boxes on Windows. A form comes first, since the other controls are made on
 * its surface or, for the status bar, on the form itself. The message loop then runs on the same
 * thread, because a thread receives messages only for its own windows.
 */
#pragma once

#include "ui/Toolkit.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

// The Win32 realisation.
class Win32Toolkit final : public Toolkit {
public:
    std::unique_ptr<FormControl> form(const THIMainForm::Settings& settings, Scene& scene) override;
    std::unique_ptr<EditControl> edit(Surface& on, const THIEdit::Settings& settings, THIEdit& element) override;
    std::unique_ptr<MemoControl> memo(Surface& on, const THIMemo::Settings& settings, THIMemo& element) override;
    std::unique_ptr<CheckBoxControl> checkBox(Surface& on, const THICheckBox::Settings& settings,
                                              THICheckBox& element) override;
    std::unique_ptr<ScrollBarControl> scrollBar(Surface& on, const THIScrollBar::Settings& settings,
                                                THIScrollBar& element) override;
    std::unique_ptr<StatusBarControl> statusBar(FormControl& form, const THIStatusBar::Settings& settings) override;
    std::shared_ptr<const Bitmap> bitmap(const std::string& name) override;
    Size textSize(const std::u16string& text, const Font& font) override;
    // Ticks arrive only while the thread that started the timer is running a message loop.
    std::unique_ptr<rt::IntervalClock> timer() override;
    void infoBox(const std::string& title, const std::string& text, std::function<void()> dismissed) override;

    // Runs the message loop until WM_QUIT, with Tab and Shift+Tab moving the
    // focus across the controls of the last window made.
    void runMessageLoop();

private:
    // Not owned, and replaced by each new form; null until the first one is made.
    HWND lastWindow_ = nullptr;
};

} // namespace ui::win32
