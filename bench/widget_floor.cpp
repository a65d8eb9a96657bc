// What Qt itself costs for the controls of a generated form: N labels with their captions, placed
// side by side on one parent widget as `load_bench --write-controls-form siblings N` places them,
// made with plain Qt and nothing of ours. A whole process, so that `vclloupe --check` of that form
// and this are timed side by side and our cost per control is a ratio to Qt's own:
//   widget_floor N            make the N labels, then end
//   widget_floor N --paint    also paint the parent once into an image, as --render does
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2 || (argc == 3 && std::strcmp(argv[2], "--paint") != 0) || argc > 3) {
        std::fprintf(stderr, "usage: widget_floor N [--paint]\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    if (count < 1)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget form;
    form.resize(800, 600);
    form.setWindowTitle(QStringLiteral("Generated controls"));
    std::vector<QLabel*> labels;
    labels.reserve(size_t(count));
    for (int i = 1; i <= count; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), &form);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        label->setGeometry((i % 10) * 80, (i / 10 % 40) * 15, 72, 14);
        labels.push_back(label);
        // Qt compresses the child events it posts by a walk over the posted ones: handed on now
        // and then, as an event loop would, they cost what a widget costs and no more.
        if (i % 1000 == 0)
            QCoreApplication::sendPostedEvents();
    }
    if (argc == 3) {
        QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        form.render(&image);
        std::printf("%d labels painted, pixel %08x\n", count, image.pixel(5, 5));
    } else {
        std::printf("%d labels\n", int(labels.size()));
    }
    return 0;
}
