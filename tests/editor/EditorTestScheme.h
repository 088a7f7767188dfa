#pragma once

#include "editor/SegmentEditorPanel.h"
#include "runtime/MultiElement.h"
#include "ui/CheckBox.h"
#include "support/TestScheme.h"
#include "support/TestWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <array>

namespace editor_tests {

// Stands in for the main window: a plain top-level window with the
// common-anode box, and the segment editor panel hosted and linked as the
// main window links it (the box's state answers outer data input 0, its check
// event drives outer input 0).
class EditorTestScheme : public testing_support::TestWindow, public testing_support::TestScheme {
public:
    EditorTestScheme();

    // What the main window does at start: delivery on, the panel's start
    // (outer input 1), then the common-anode box reset to unchecked, which
    // reaches outer input 0 with 0.
    void start();
    // Shows the window and waits until it can take input.
    bool show();

    ui::THICheckBox& anodeBox;
    rt::THIMultiElement& panelHost;
};

// The panel's real widgets, found where they stand on the window's client
// area, the panel's corner at (5, 5) of it.
struct PanelView {
    explicit PanelView(QWidget& client);

    QWidget* client = nullptr;
    QLineEdit* charField = nullptr;
    QLineEdit* decField = nullptr;
    QLineEdit* hexField = nullptr;
    QLineEdit* binField = nullptr;
    QScrollBar* scrollBar = nullptr;
    std::array<QCheckBox*, 8> boxes{}; // by bit

    // The middle of a part of the bar, a QStyle::SubControl, in the
    // top-level window's coordinates.
    QPoint scrollPartPoint(int subControl) const;

    // The pattern the bit boxes hold.
    int boxPattern() const;
};

} // namespace editor_tests
