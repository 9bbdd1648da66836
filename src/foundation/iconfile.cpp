#include "iconfile.h"

#include "icons.h"
#include "logger.h"
#include "usermessage.h"

#include <QCoreApplication>
#include <QFileInfo>

bool get_image_dimensions(const QString &icon_path, bool message)
{
    const QFileInfo file(icon_path);
    if (icon_path.isEmpty() || !file.isFile()) {
        logger.print({QStringLiteral("tools"), QStringLiteral("get_image_dimensions"),
                      QStringLiteral("no file : ") + icon_path});
        if (message)
            show_user_message(QCoreApplication::translate(
                                  "tools", "La recherche du poids de l'image a échouée, désolé."),
                              error_icon);
        return false;
    }
    if (file.size() <= icon_file_size_max)
        return true;
    if (message)
        show_user_message(
            QCoreApplication::translate("tools",
                                        "La taille de l'icône choisie est supérieure à 10 ko") +
                QStringLiteral(".\n") +
                QCoreApplication::translate("tools", "Veuillez choisir une icône plus petite") +
                QLatin1Char('.'),
            warning_icon);
    return false;
}
