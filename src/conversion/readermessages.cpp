/*
 * Builds the readers' sentences by filling numbered places in a translatable text. The message
 * functions hand a fixed literal to QCoreApplication::translate and put in the arguments
 * afterwards, so the lookup does not depend on the file at hand; the two closing lines give
 * translate a count instead. Nothing is stored or reported here: the caller gets a QString and
 * decides where it goes. Columns pass through sheet_column to become letters, while rows are
 * printed as plain numbers.
 */
#include "readermessages.h"

#include "foundation/readlimits.h"

#include <QCoreApplication>

#include <limits>

QString sheet_column(int column)
{
    QString letters;
    // Letters come out from last to first, in a base 26 without a zero digit, hence the
    // subtraction of 1 before both the remainder and the division. For 28, 27 % 26 is 1 and gives
    // B, then 27 / 26 leaves 1, which puts A in front. For 26, the remainder 25 gives Z and the
    // rest becomes 0, so no second letter follows. A column of 0 or less gives an empty string.
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(ushort('A' + (rest - 1) % 26)));
    return letters;
}

QString reader_stopped(const QString &path)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "La lecture du fichier %1 s'est arrêtée sur une erreur inattendue : le détail est "
               "écrit dans le journal du programme.")
        .arg(path);
}

QString reader_cannot_open(const QString &path)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Le fichier %1 ne peut pas être ouvert : vérifiez qu'il existe toujours et que vous "
               "avez le droit de le lire.")
        .arg(path);
}

QString reader_no_workbook(const QString &path)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Le classeur %1 ne peut pas être lu : il est endommagé, ou ce n'est pas un classeur "
               "Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au "
               "format .xlsx.")
        .arg(path);
}

QString reader_no_root(const QString &path)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Le fichier %1 ne peut pas être lu : il est vide, endommagé, ou ce n'est pas un "
               "fichier XML.")
        .arg(path);
}

QString reader_no_code_column(const QString &path, const QString &code_number)
{
    // Both texts go in through one arg call, so a path that itself contains %2 is not filled with
    // the code number.
    return QCoreApplication::translate(
               "ReaderMessages",
               "Le fichier %1 n'a pas de colonne de code : donnez à la colonne des codes le titre "
               "%2, le numéro de l'attribut du code, ou le nom de cet attribut.")
        .arg(path, code_number);
}

QString reader_unknown_column(int column, const QString &title)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Colonne %1 : le titre « %2 » n'est ni un numéro ni un nom d'attribut connu ; la "
               "colonne est ignorée.")
        .arg(sheet_column(column), title);
}

QString reader_column_twice(int column, const QString &number)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Colonne %1 : l'attribut %2 a déjà une colonne ; celle-ci est ignorée.")
        .arg(sheet_column(column), number);
}

QString reader_column_undefined(int column, const QString &number)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Colonne %1 : Tarvelo ne définit pas d'attribut %2 ; ses valeurs sont lues telles "
               "quelles.")
        .arg(sheet_column(column), number);
}

QString reader_more_columns(int count)
{
    // The count goes to translate and not to arg: it selects the plural form of the translation
    // and replaces %Ln, written with the locale's digit grouping.
    return QCoreApplication::translate("ReaderMessages", "… et %Ln autres colonnes", nullptr,
                                       count);
}

QString reader_row_short(int row, int column)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Ligne %1 : la ligne s'arrête avant la colonne %2 ; cet attribut est laissé de "
               "côté.")
        .arg(row)
        .arg(sheet_column(column));
}

QString reader_row_without_code(int row)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Ligne %1 : la ligne s'arrête avant la colonne du code ou de la description ; elle "
               "est ignorée.")
        .arg(row);
}

QString reader_row_without_separator(int row)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Ligne %1 : la ligne ne contient aucun séparateur ; elle est ignorée.")
        .arg(row);
}

QString reader_row_empty(int row)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "Ligne %1 : tous les champs de la ligne sont vides ; elle est ignorée.")
        .arg(row);
}

QString reader_more_rows(qint64 count)
{
    // translate takes its count as an int, so a larger value is capped rather than wrapped: 3 000
    // 000 000 rows are told as 2 147 483 647.
    const int rows = int(qMin(count, qint64(std::numeric_limits<int>::max())));
    return QCoreApplication::translate("ReaderMessages", "… et %Ln autres lignes", nullptr, rows);
}

QString reader_too_deep(const QString &name)
{
    // The number shown is tree_depth_limit itself, so the sentence follows when the limit changes.
    return QCoreApplication::translate(
               "ReaderMessages",
               "« %1 » est imbriqué sur plus de %2 niveaux, plus qu'un catalogue n'en admet : ce "
               "qui se trouve en dessous est ignoré.")
        .arg(name)
        .arg(tree_depth_limit);
}

QString reader_own_parent(const QString &name)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "« %1 » se contient lui-même : il est ignoré. Corrigez son parent dans la base.")
        .arg(name);
}

QString reader_misplaced(const QString &name, const QString &parent)
{
    // One arg call fills both names, so a %2 inside the first one stays as written.
    return QCoreApplication::translate(
               "ReaderMessages",
               "« %1 » ne peut pas se trouver dans « %2 » (un dossier contient des éléments d'un "
               "même type, un ouvrage des composants) : il est ignoré.")
        .arg(name, parent);
}

QString reader_misplaced_at_top(const QString &name)
{
    return QCoreApplication::translate(
               "ReaderMessages",
               "« %1 » ne peut pas être au premier niveau, qui ne contient que des dossiers : il "
               "est ignoré.")
        .arg(name);
}
