// The Excel export of the main window's tools menu: the workbook the save picker names.
#include "../writercase.h"

#include "foundation/ui/browser.h"
#include "foundation/xlsx/xlsxreader.h"
#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace {

// Runs the export over an earlier file and takes the success message as proof that it went
// through. A responder stands in for the user in the save picker, and a URL handler catches the
// finished file. Results are compared by cell text instead of raw bytes.
const QString workbook = QStringLiteral("export/catalogue.xlsx");

// Takes the workbook the export opens with its program.
class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its slot name, so "open" must match the slot below; the destructor
    // withdraws it before the object is gone.
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

public slots:
    // Empty on purpose: the URL is swallowed and no outside program starts.
    void open(const QUrl &) {}
};

WriterCase excel_export()
{
    WriterCase writer;
    writer.name = QStringLiteral("excel export");
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        write_bytes(world.path(workbook), "earlier workbook");
    };
    writer.opens_first = true;
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true);
        if (window.start_failed())
            return false;
        world.opened();
        const QString target = world.path(workbook);
        Browser::set_responder([target](QFileDialog &dialog) {
            dialog.selectFile(target);
            return true;
        });
        OpenedFiles opened;
        window.export_excel();
        // Cleared so that no later picker is answered with this target.
        Browser::set_responder(nullptr);
        return world.told.contains(
            QCoreApplication::translate("ExportExcel", "L'export s'est correctement déroulé !"));
    };
    writer.targets = QStringList{workbook};
    // A workbook records when it was made: its cells tell one from another.
    writer.comparable = [](const QByteArray &bytes) {
        // Bytes that do not read as a workbook are compared as they are.
        const std::optional<XlsxWorkbook> book = XlsxReader::read(bytes);
        if (!book)
            return bytes;
        QStringList cells;
        for (int index = 0; index < book->sheet_count(); ++index) {
            for (const QVector<QVariant> &row : book->sheet(index)->rows()) {
                for (const QVariant &cell : row)
                    cells.append(cell.toString());
                // Marks the row's end: rows (a, b) and (c) give "a|b|", a newline, "|c|" and a
                // newline, unlike (a) and (b, c).
                cells.append(QStringLiteral("\n"));
            }
        }
        return cells.join(QLatin1Char('|')).toUtf8();
    };
    return writer;
}

const bool registered = register_writer(excel_export());

} // namespace

#include "excelexport.moc"
