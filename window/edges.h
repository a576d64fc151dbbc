// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Keeps the edges of the window's text boxes and buttons, and the focus on
// them, at least 3:1 against the window's background in any palette whose
// text reads, as low vision needs. The style still draws them. Where Fusion
// draws, also through a proxy such as a platform theme's, each box and
// button gets a Window colour of its own. Fusion darkens it into a visible
// edge (a dark one where no darkened colour is light enough). Where the
// palette's highlight gives too dim a focus, each also gets a Highlight of
// its own, with selected text that reads on it. All of this is worked out
// again whenever the palette or the style changes. Other styles are left as
// they are.
void keepEdgesVisible(QWidget *window);
