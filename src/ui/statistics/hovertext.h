// SPDX-License-Identifier: MIT
// The figures the statistics window's pictures show on hover.
#pragma once

#include <QRect>

class QEvent;
class QHelpEvent;
class QString;
class QWidget;

namespace zorkan {

// Answers a tooltip request: shows text at the pointer, kept while the pointer stays in
// area (anywhere in the widget when area is empty), or hides any tooltip when there is
// no text (nothing under the pointer). Returns whether the event was handled.
bool showHoverText(QWidget &widget, QHelpEvent &event, const QString &text, const QRect &area = {});

} // namespace zorkan
