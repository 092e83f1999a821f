// The game's entry: the application, the data root, the program.
#include <QApplication>
#include <QDir>

#include "frontend/program.h"
#include "platform/screen.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kestrane::platform::SetUpApplicationLook();
    kestrane::Program program(QDir::currentPath().toStdString());
    return program.Run();
}
