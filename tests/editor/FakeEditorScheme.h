#pragma once

#include "AnodeBox.h"
#include "FakePanelView.h"
#include "editor/SegmentEditorPanel.h"
#include "runtime/MultiElement.h"
#include "support/FakeWindow.h"
#include "ui/CheckBox.h"

namespace editor_tests {

// Stands in for the main window, on the headless realisation: a window with
// the common-anode box, and the segment editor panel hosted and linked as the
// main window links it (the box's state answers outer data input 0, its check
// event drives outer input 0).
class FakeEditorScheme : public testing_support::FakeWindow, public testing_support::TestScheme {
public:
    FakeEditorScheme()
        : anodeBox(scheme.make<ui::THICheckBox>(surface, anodeBoxSettings())),
          panelHost(rt::makeHost<editor::SegmentEditorPanel>(scheme))
    {
        scheme.link(panelHost.dataIn(0), anodeBox.checked);
        scheme.link(anodeBox.onCheck, panelHost.in(0));
        panelHost.install<editor::SegmentEditorPanel>(surface);
        form.show();
    }

    // What the main window does at start: delivery on, the panel's start
    // (outer input 1), then the common-anode box reset to unchecked, which
    // reaches outer input 0 with 0.
    void start()
    {
        TestScheme::start();
        panelHost.in(1)(rt::TData());
        anodeBox.doCheck(rt::TData(0));
    }

    FakePanelView view() const { return FakePanelView(toolkit, scene); }

    ui::THICheckBox& anodeBox;
    rt::THIMultiElement& panelHost;
};

} // namespace editor_tests
