/*
 * Decides from a path whether a file is a VOB rule file and derives the texts that present it. The
 * constructor runs `identity_test()` once and keeps the answer in `is_valid`; the derived texts
 * are filled only when that answer is true. Afterwards the file is not read again, and
 * `refresh_last_change()` renews just the time text.
 */
#include "vobfiledata.h"

#include "foundation/languages.h"
#include "foundation/logger.h"
#include "foundation/textfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

VobFileData::VobFileData(const QString &path, bool verif_strict, QObject *parent)
    : QObject(parent), file_path_str(path), file_path(path), verif_strict(verif_strict)
{
    is_valid = identity_test();
}

QString VobFileData::time_text(const QDateTime &time)
{
    return time.toString(QStringLiteral("dd-MM-yyyy - HH:mm:ss"));
}

// Takes the clock, not the file's own time stamp, and leaves `is_valid` and the other texts as
// they were.
void VobFileData::refresh_last_change()
{
    last_changed = time_text(QDateTime::currentDateTime());
}

bool VobFileData::identity_test()
{
    const QFileInfo info(file_path);
    if (file_path.isEmpty() || !info.exists())
        return false;
    const QString folder = info.absolutePath() + QLatin1Char('/');
    const QString name = info.completeBaseName();
    const QString name_ext = info.fileName();
    const QString suffix =
        info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix().toLower();
    // Case counts here: "vob_deu" and "vo2_deu" fit, "VOB_deu" does not. The length test also
    // refuses a trailing line break, which "$" alone would let through.
    static const QRegularExpression strict_name(QStringLiteral("^vo[b2]_[a-zA-Z]{3}$"));
    if (verif_strict && (name.size() != 7 || !strict_name.match(name).hasMatch()))
        return false;
    // Matters for the loose test only, as a strict name already has seven characters.
    if (name.size() < 4)
        return false;
    const QString candidate = name.right(3);
    const QString flag = language_icon(candidate.toLower());
    QString country_found;
    QString tooltip =
        QStringLiteral("<p style='white-space:pre'>") + QDir::toNativeSeparators(file_path);
    if (flag.isEmpty()) {
        if (verif_strict)
            return false;
    } else {
        country_found = candidate;
        tooltip += QStringLiteral("<br><b>") + tr("Pays") + QStringLiteral(" = ") + candidate +
                   QStringLiteral("</b>");
    }
    tooltip += QStringLiteral("</p>");

    QString title_text;
    QString language_text;
    // From 2027 the same ".dat" name can lie in several host folders, so the title adds the
    // folder: "vob_deu.dat" under "/Std/" becomes "vob_deu (STD)".
    if (suffix == QLatin1String(".dat")) {
        const QString lower = QDir::toNativeSeparators(folder).toLower();
        title_text = name;
        if (lower.contains(QLatin1String("\\etc")) || lower.contains(QLatin1String("/etc")))
            title_text += QStringLiteral(" (ETC)");
        else if (lower.contains(QLatin1String("\\std")) || lower.contains(QLatin1String("/std")))
            title_text += QStringLiteral(" (STD)");
        else if (lower.contains(QLatin1String("\\prj")) || lower.contains(QLatin1String("/prj")))
            title_text += QStringLiteral(" (PRJ)");
    } else {
        language_text = suffix;
        title_text = name_ext;
    }
    const QString changed = time_text(info.lastModified());

    const QStringList lines = read_file_to_list(file_path);
    if (lines.isEmpty() || lines.first().trimmed().isEmpty())
        return false;
    const QString first = lines.first().trimmed();
    if (!first.startsWith(QLatin1String("//")) && !first.startsWith(QLatin1Char('#')))
        return false;

    // Members are set only after the last test, so a refused file leaves them at their defaults.
    folder_path = folder;
    file_name = name;
    file_name_ext = name_ext;
    extension = suffix;
    language = language_text;
    country = country_found;
    icon = flag.isEmpty() ? QString() : QStringLiteral(":/Images/") + flag + QStringLiteral(".png");
    title = title_text;
    tooltips = tooltip;
    last_changed = changed;
    return true;
}
