#include "samplehost.h"

#include "document/catalogfilecheck.h"

#include "foundation/readlimits.h"
#include "tree/catalogmodel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Gives the machine's memory figure back.
struct MemoryFigure
{
    explicit MemoryFigure(qint64 bytes) { set_available_memory(bytes); }
    ~MemoryFigure() { set_available_memory(-1); }
};

} // namespace

// A catalog that the machine's memory cannot hold once read is refused before it is read, by
// the check before an open and by the reader alike (a library), saying how large a catalog
// the machine can open.
TEST(CatalogMemory, CatalogTooLargeForTheAvailableMemoryIsRefusedBeforeItIsRead)
{
    SampleHost host;
    const QString path = host.environment.write_file(
        "catalogs/Grand.xml", "<?xml version='1.0' encoding='UTF-8'?>\n"
                              "<TarveloCatalog Region=\"FR\" version=\"1.0\">"
                              "<Node name=\"Murs\"/></TarveloCatalog>\n");
    QFile file(path);
    ASSERT_TRUE(file.resize(qint64(8) << 20)); // sparse: nothing of it is written to disk
    const QString refusal = "Ouvrir ce catalogue demanderait environ 128 Mo de mémoire, quand "
                            "cet ordinateur en a 100 Mo de disponibles : il peut ouvrir des "
                            "catalogues d'au plus 6 Mo.";
    {
        MemoryFigure memory(qint64(100) << 20);
        EXPECT_EQ(catalog_memory_refusal(path), refusal);
        const CatalogFileVerdict verdict = catalog_file_verdict(path);
        EXPECT_EQ(verdict.reason, refusal);
        EXPECT_EQ(verdict.kind, QString());
        for (const bool opened : {true, false}) {
            const ReadResult result = read_catalog(host.datas.get(), path, "Grand", opened);
            ASSERT_TRUE(result.model);
            EXPECT_EQ(result.model->rowCount(), 0);
            EXPECT_EQ(result.errors, QStringList{"Le catalogue " + QDir::toNativeSeparators(path) +
                                                 " ne peut pas être lu. " + refusal});
        }
    }
    {
        // As much memory as the open takes: the bound lets it through.
        MemoryFigure memory((qint64(8) << 20) * catalog_memory_per_file_byte);
        EXPECT_EQ(catalog_memory_refusal(path), QString());
    }
    // The machine's own figure lets a small catalog open.
    ASSERT_TRUE(file.resize(1000));
    EXPECT_EQ(catalog_memory_refusal(path), QString());
}
