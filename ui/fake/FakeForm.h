#pragma once

#include "ui/FormControl.h"
#include "ui/Scene.h"
#include "ui/StatusBarControl.h"
#include "ui/fake/FakeToolkit.h"
#include "ui/fake/Picture.h"

#include <string>

namespace ui::fake {

// The top-level window: where it stands, whether it shows, and its client
// area, which the test clicks at a point and paints into a Picture.
class FakeForm final : public FormControl {
public:
    // The frame the fake's windows have around their client area.
    static constexpr int border = 4;
    static constexpr int titleHeight = 24;

    FakeForm(FakeToolkit& toolkit, const THIMainForm::Settings& settings, Scene& scene);
    ~FakeForm() override;

    Rect screen() const override { return {0, 0, 1920, 1080}; }
    Size outerSize() const override;
    void moveTo(Point outerTopLeft) override { topLeft_ = outerTopLeft; }
    void reserveBelow(int height) override { below_ = height; }
    void show() override { shown_ = active_ = true; }
    void setStayOnTop(bool on) override { stayOnTop_ = on; }
    void activate() override { active_ = shown_; }
    void repaint(const Rect& area) override { repainted_.push_back(area); }

    const std::string& caption() const { return caption_; }
    // What the client area draws.
    const Scene& scene() const { return scene_; }
    Point topLeft() const { return topLeft_; }
    Size clientSize() const { return client_; }
    int reservedBelow() const { return below_; }
    bool shown() const { return shown_; }
    bool active() const { return active_; }
    bool stayOnTop() const { return stayOnTop_; }
    // The rectangles asked to be drawn again since the last look; cleared.
    std::vector<Rect> takeRepainted() { return std::exchange(repainted_, {}); }

    // The user's left button at a point of the client area: a native control
    // there takes it, or else the drawn scene. Whether either took the
    // press; if not, it reached the window itself.
    bool press(Point at);
    void release(Point at);
    void click(Point at)
    {
        press(at);
        release(at);
    }
    // The native control on top at the point, or null.
    FakeControl* controlAt(Point at) const;
    // The whole client area as drawn now.
    Picture paint() const;

private:
    FakeToolkit& toolkit_;
    Scene& scene_;
    std::string caption_;
    Size client_;
    Point topLeft_{};
    int below_ = 0;
    bool shown_ = false;
    bool active_ = false;
    bool stayOnTop_ = false;
    FakeControl* pressedControl_ = nullptr;
    std::vector<Rect> repainted_;
};

class FakeStatusBar final : public StatusBarControl {
public:
    explicit FakeStatusBar(std::u16string text) : text_(std::move(text)) {}
    int height() const override { return 20; }
    const std::u16string& text() const { return text_; }

private:
    std::u16string text_;
};

} // namespace ui::fake
