#pragma once

namespace ui {

// Where a control puts its text across its width.
enum class Alignment { Left, Centre, Right };

} // namespace ui
