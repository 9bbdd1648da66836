/*
 * Builds a folder tree for the definition loaders and offers helpers to load a catalog and read a
 * model back. The constructor makes the folders and points the paths at them, starting with a Std
 * catalog. Tests then write files below the same root and pass the folders on.
 */
#include "definitionhost.h"

#include "host/tarvelodatas.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

DefinitionHost::DefinitionHost(TestEnvironment &environment) : m_environment(environment)
{
    for (const char *name : {"etc/Xml", "std/Xml", "prj/Xml"})
        m_environment.make_folder(QString::fromLatin1(name));
    folders.current = true;
    folders.etc_path = folder(QStringLiteral("etc/"));
    folders.etc_xml = folder(QStringLiteral("etc/Xml/"));
    folders.std_path = folder(QStringLiteral("std/"));
    folders.std_xml = folder(QStringLiteral("std/Xml/"));
    // Catalog and Std are the same folder until use_project() moves the catalog and user paths;
    // the Etc and Std paths stay.
    folders.catalog = folders.std_path;
    folders.user_xml = folders.std_xml;
    folders.host_language = QStringLiteral("fra");
    folders.version = QStringLiteral("2025");
}

QString DefinitionHost::write(const QString &relative, const QByteArray &content)
{
    return m_environment.write_file(relative, content);
}

QString DefinitionHost::folder(const QString &relative) const
{
    return m_environment.root() + QLatin1Char('/') + relative;
}

void DefinitionHost::use_project()
{
    folders.catalog = folder(QStringLiteral("prj/"));
    folders.user_xml = folder(QStringLiteral("prj/Xml/"));
}

QStringList column_texts(const QStandardItemModel *model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row, column);
        // A missing cell gives an empty text, so positions in the list match the rows.
        texts.append(item ? item->text() : QString());
    }
    return texts;
}

void load_std_catalog(TarveloDatas &datas, const QString &version)
{
    datas.version_tarvelo_current = version;
    // The paths copied below are read after this call; on failure nothing is loaded.
    ASSERT_TRUE(datas.load_all_paths());
    datas.catalog_user_path = datas.tarvelo_paths->std_path;
    datas.user_attributes_xml_path = datas.tarvelo_paths->std_xml_path;
    datas.tarvelo_loading();
}
