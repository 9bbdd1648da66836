/*
 * Gives the catalog tests a loaded sample installation with its default catalog open, and plays
 * the user for dialogs. SetUp creates the data, the view and the document in that order. Message
 * dialogs are recorded in questions and answered from answers, while pick feeds paths to file
 * dialogs.
 */
#include "catalogstest.h"

#include "foundation/attributedefault.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"
#include "host/tarvelopaths.h"

#include <QFileDialog>
#include <QLabel>

void CatalogsTest::SetUp()
{
    environment.set_variable("COMPUTERNAME", "PC-07");
    environment.set_variable("USERNAME", "marie");
    sample = environment.install_sample();
    environment.load_main_datas();
    settings_verifications();
    attribut_default_obj.set_current("83");
    // Queued answers are used from the front; with none left the reply is Ok.
    MessageDialog::set_responder([this](MessageDialog &dialog) {
        questions.append({dialog.message_text(), dialog.details_text(), QString()});
        return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
    });
    datas = std::make_unique<TarveloDatas>(true);
    view = std::make_unique<Hierarchy>();
    document = std::make_unique<CatalogDatas>(datas.get());
    document->set_hierarchy(view.get());
    default_catalog =
        sample + "/C/ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/Tarvelo.xml";
    document->catalog_load_start(default_catalog);
    ASSERT_EQ(document->files().catalog_path, default_catalog);
    ASSERT_TRUE(document->catalog_shown());
    std_cat = datas->version_datas.value("2025")->std_cat_path;
    // Messages raised while loading are dropped, so a test sees only its own.
    questions.clear();
}

void CatalogsTest::TearDown()
{
    // Both responders can capture this, so they are cleared before the fixture goes away.
    Browser::set_responder(nullptr);
    MessageDialog::set_responder(nullptr);
    // Reverse order of creation: the document was given pointers to the other two.
    document.reset();
    view.reset();
    datas.reset();
    attribut_default_obj.set_current("83");
}

void CatalogsTest::pick(const QStringList &paths)
{
    // Shared because the responder outlives this call and uses up the list across dialogs.
    auto remaining = std::make_shared<QStringList>(paths);
    Browser::set_responder([this, remaining](QFileDialog &dialog) {
        picker_folders.append(dialog.directory().absolutePath() + "/");
        const QString path = remaining->isEmpty() ? QString() : remaining->takeFirst();
        // An empty path, or a list used up, stands for a cancelled dialog.
        if (path.isEmpty())
            return false;
        // A folder is chosen by its path without the closing separator.
        dialog.selectFile(dialog.fileMode() == QFileDialog::Directory && path.endsWith('/')
                              ? path.chopped(1)
                              : path);
        return true;
    });
}

QString CatalogsTest::write_catalog(const QString &relative, const QString &folder_name)
{
    // folder_name is inserted without XML escaping, so it must not contain quotes or markup.
    return environment.write_file(
        relative, "<?xml version='1.0' encoding='UTF-8'?>\n"
                  "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n  <Node name=\"" +
                      folder_name.toUtf8() + "\"/>\n</TarveloCatalog>\n");
}

QStringList CatalogsTest::messages() const
{
    QStringList texts;
    for (const Question &question : questions)
        texts.append(question.message);
    return texts;
}
