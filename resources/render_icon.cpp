// SPDX-License-Identifier: MIT
// Build-time tool: render_icon IN.xpm OUT.png writes one icon image as PNG.
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icon IN.xpm OUT.png\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot turn %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
