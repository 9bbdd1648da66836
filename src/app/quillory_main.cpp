#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/messagedialog.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(application_name);
    application.setApplicationVersion(application_version);
    load_main_datas();
    MessageDialog::install_as_message_handler();

    const QStringList arguments = application.arguments().mid(1);
    const bool debug = arguments.contains(QStringLiteral("debug"), Qt::CaseInsensitive);
    logger.init_logger(debug);

    QMainWindow window;
    window.setWindowTitle(application_title);
    windows_mover.set_main_windows(&window);
    auto *label = new QLabel(qly_user_path.isEmpty()
                                 ? QStringLiteral("Dossier utilisateur introuvable.")
                                 : qly_user_path,
                             &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(900, 600);
    window.show();
    logger.print({QStringLiteral("main"), QStringLiteral("start"), qly_user_path});
    return application.exec();
}
