// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Keeps the edges of the window's text boxes and buttons at least 3:1
// against the window's background in any palette, as low vision needs; the
// focus already is. The style still draws them: under Fusion, whose edges are
// the Window colour darkened, each box and button gets a Window colour of its
// own, worked out again whenever the palette or the style changes.
void keepEdgesVisible(QWidget *window);
