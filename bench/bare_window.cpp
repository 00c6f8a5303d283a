// The floor of start-up (BareWindow.h) started as a process of its own.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QScrollArea area;
    bench::buildBareWindow(area);
    area.show();
    return app.exec();
}
