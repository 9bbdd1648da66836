#include <QApplication>

// The plug-in menu installer of the sibling program.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    return 0;
}
