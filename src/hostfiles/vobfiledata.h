#pragma once

#include <QObject>
#include <QString>

// The identity of one VOB rule file; the identity test runs in the constructor.
class VobFileData : public QObject
{
    Q_OBJECT

public:
    explicit VobFileData(const QString &path, bool verif_strict = true, QObject *parent = nullptr);

    // `last_changed` becomes now, after a save into the file itself.
    void refresh_last_change();

    QString file_path_str;
    QString file_path;
    bool verif_strict = true;
    bool is_valid = false;
    QString folder_path; // ends with "/"
    QString file_name;
    QString file_name_ext;
    QString extension; // lower case, with its dot
    QString language;  // empty for ".dat", else the extension
    QString country;   // as in the name; empty when unknown
    QString icon;
    QString title;
    QString tooltips;
    QString last_changed;

    static QString time_text(const class QDateTime &time);

private:
    bool identity_test();
};
