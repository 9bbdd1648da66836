#include "mainwindow/mainwindow.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "document/ui/catalogdatas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The sample's catalogs are stored as the program writes them: a user who opens one and saves
// it without an edit finds the same bytes, the date of the last-save marker aside, and one
// edit changes only its own lines.
//
// When the writer's form changes, run this test with QUILLORY_SAMPLE_REWRITE=1 in the
// environment: it then stores what the save wrote back into the sample folder.

namespace {

struct SampleCatalog
{
    const char *path;         // within the sample folder
    const char *display_path; // its display file, or null when the sample has none
};

const SampleCatalog sample_catalogs[] = {
    {"C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml",
     "C/Users/demo/Documents/Catalogues/QLY_settings/Vitrine Quillory_display.ini"},
    {"C/ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/Tarvelo.xml", nullptr},
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The bytes with the last-save marker's name left out.
QByteArray without_marker(const QByteArray &bytes)
{
    static const QRegularExpression marker(QStringLiteral("-{19} [^\"]* -{19} ?"));
    return QString::fromUtf8(bytes).replace(marker, QStringLiteral("MARKER")).toUtf8();
}

bool store(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

TEST(SampleCatalogs, AnOpenAndASaveWithoutEditWriteTheSameBytes)
{
    const bool rewrite = qEnvironmentVariableIsSet("QUILLORY_SAMPLE_REWRITE");
    for (const SampleCatalog &catalog : sample_catalogs) {
        SCOPED_TRACE(catalog.path);
        TestEnvironment environment;
        LanguageGuard language{"FR"};
        // The showcase asks whether to delete its unknown attribute: "Annuler" keeps it.
        DialogAnswers answers{QMessageBox::Cancel};
        const QString sample = environment.install_sample();
        environment.load_main_datas();
        const QString path = sample + "/" + catalog.path;
        {
            Mainwindow main(false, true, path);
            ASSERT_FALSE(main.start_failed());
            ASSERT_EQ(main.catalog->files().catalog_path, path);
            ASSERT_TRUE(main.catalog->files().catalog_save_action());
        }
        const QString stored = QStringLiteral(QUILLORY_SAMPLE) + "/" + catalog.path;
        if (rewrite) {
            EXPECT_TRUE(store(path, stored));
            if (catalog.display_path)
                EXPECT_TRUE(store(sample + "/" + catalog.display_path,
                                  QStringLiteral(QUILLORY_SAMPLE) + "/" + catalog.display_path));
            continue;
        }
        EXPECT_EQ(without_marker(contents(path)).toStdString(),
                  without_marker(contents(stored)).toStdString());
        if (catalog.display_path)
            EXPECT_EQ(without_marker(contents(sample + "/" + catalog.display_path)).toStdString(),
                      without_marker(
                          contents(QStringLiteral(QUILLORY_SAMPLE) + "/" + catalog.display_path))
                          .toStdString());
    }
}
