#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/messagedialog.h"
#include "host/tarvelodatas.h"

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

    // Scripted runs (the tests that start the program) answer every message in the log.
    if (qEnvironmentVariableIsSet("QUILLORY_SCRIPTED_ANSWERS"))
        MessageDialog::set_responder([](MessageDialog &dialog) {
            logger.print(
                {QStringLiteral("main"), QStringLiteral("scripted answer"), dialog.message_text()});
            return QMessageBox::Ok;
        });

    // Without an installed host version the program cannot work: the host data object has
    // told the user, and the start fails.
    TarveloDatas tarvelo_datas;
    if (!tarvelo_datas.versions_found())
        return 1;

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
