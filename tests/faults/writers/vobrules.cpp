// The rule file editor's save (the save button of the calculation rules window): the rule
// file and its backup copy; and, at the first opening of a rule file, the copy of its original
// content that the editor can restore later.
#include "../writercase.h"
#include "sampleworld.h"

#include "hostfiles/hostfilesforms.h"
#include "hostfiles/vobwidget.h"
#include "mainwindow/mainwindow.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString etc = QStringLiteral("sample/C/ProgramData/Veldramont/Tarvelo/2025/Etc/");
const QString rules = etc + QStringLiteral("vob_fra.fra");
const QString original = etc + QStringLiteral("Backup/vob_fra.fra.original");

// Opens the editor on the host's rule file; true when its rules are shown.
bool open_editor(Mainwindow &window)
{
    if (window.start_failed())
        return false;
    window.vob_editor_show();
    return window.vob_widget->vob_file_obj != nullptr && window.vob_widget->row_current >= 0;
}

WriterCase rule_file_save()
{
    WriterCase writer;
    writer.name = QStringLiteral("rule file save");
    writer.arrange = [](WriterWorld &world) {
        sample_world::arrange(world);
        // A first opening keeps the original.
        Mainwindow window(false, true, world.path(sample_world::catalog));
        open_editor(window);
        window.close();
    };
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        if (!open_editor(window))
            return false;
        VobWidget &editor = *window.vob_widget;
        editor.ui->comment_line->setText(QStringLiteral("murs revus"));
        editor.vob_comment_changed();
        editor.ui->save_file_bt->click();
        const bool saved = !editor.change_made;
        // The window goes without asking again: the test is over.
        editor.change_made = false;
        return saved;
    };
    writer.targets = QStringList{rules};
    writer.backup_folders = QStringList{etc + QStringLiteral("Backup")};
    // The header holds the time of the save.
    writer.comparable = [](const QByteArray &bytes) {
        return QString::fromLatin1(bytes)
            .remove(QRegularExpression(QStringLiteral("//VERSION=[^\r\n]*")))
            .toLatin1();
    };
    return writer;
}

WriterCase rule_file_original()
{
    WriterCase writer;
    writer.name = QStringLiteral("rule file original");
    writer.arrange = sample_world::arrange;
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        return open_editor(window);
    };
    writer.targets = QStringList{original};
    return writer;
}

const bool registered = register_writer(rule_file_save()) && register_writer(rule_file_original());

} // namespace
