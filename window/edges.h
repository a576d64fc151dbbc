// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Keeps the edges of the window's text boxes and buttons, and the focus on
// them, at least 3:1 against the window's background in any palette, as low
// vision needs. The style still draws them: under Fusion, whose edges are the
// Window colour darkened and whose focus is the Highlight darkened, each box
// and button gets a Window colour of its own, and where the palette's
// highlight is too dim for a visible focus, a Highlight of its own; worked
// out again whenever the palette or the style changes.
void keepEdgesVisible(QWidget *window);
