/*
 * Decides whether a user's icon file may be used, with the cheapest tests first: the path must
 * name a file, then its byte size and the pixel count it claims must be within the limits. The
 * first failed test ends the check with false. The log lines for a missing file and for too many
 * pixels are written even when the caller asks for no message.
 */
#include "iconfile.h"

#include "icons.h"
#include "logger.h"
#include "readlimits.h"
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
    // The result is false in both cases, so a failed test can end with a single return; the reason
    // comes without its full stop, which is added here.
    const auto refuse = [message](const QString &reason) {
        if (message)
            show_user_message(
                reason + QStringLiteral(".\n") +
                    QCoreApplication::translate("tools", "Veuillez choisir une icône plus petite") +
                    QLatin1Char('.'),
                warning_icon);
        return false;
    };
    // The limit itself passes: 10000 bytes are accepted, 10001 refused.
    if (file.size() > icon_file_size_max)
        return refuse(QCoreApplication::translate(
            "tools", "La taille de l'icône choisie est supérieure à 10 ko"));
    // A few kilobytes can claim a picture of gigabytes: the size the header claims is weighed
    // too, when it tells one.
    if (picture_claimed_pixels(icon_path) <= icon_pixel_limit)
        return true;
    logger.print({QStringLiteral("tools"), QStringLiteral("get_image_dimensions"),
                  QStringLiteral("too many pixels : ") + icon_path});
    return refuse(
        QCoreApplication::translate("tools", "L'icône choisie mesure plus de %1 × %1 pixels")
            .arg(icon_side_limit));
}
