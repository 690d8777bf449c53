#pragma once

#include <QWidget>

#include <memory>

namespace kobrix::bench {

// CONVERTER's controls built by direct Qt calls inside `window`, for a layout
// scale and horizontal offset; a child of `window`, not yet shown.
std::unique_ptr<QWidget> buildConverterDirect(QWidget* window, double scale, int offsetX);

}  // namespace kobrix::bench
