#include "stagedfile.h"

#include "fileerrors.h"
#include "workaside.h"

#include <QIODevice>

#include <cerrno>

namespace {

// Writes straight to the staged file and keeps the reason of the first failure: QFile reports
// a write cut short by a full disk as a success, or with "Unknown error".
class StagedDevice : public QIODevice
{
public:
    explicit StagedDevice(StagedWrite &file) : m_file(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    int error_number() const { return m_error_number; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_error_number == 0)
            m_error_number = m_file.write(data, size);
        if (m_error_number == 0)
            return size;
        setErrorString(file_error_reason(m_error_number));
        return -1;
    }

private:
    StagedWrite &m_file;
    int m_error_number = 0;
};

} // namespace

StagedFile::StagedFile(const QString &target) : m_write(target) {}

StagedFile::~StagedFile()
{
    discard();
}

bool StagedFile::fail(int error_number)
{
    m_error = file_error_reason(error_number);
    discard();
    return false;
}

void StagedFile::discard()
{
    m_write.discard();
    m_written = false;
}

bool StagedFile::abandon(const QString &reason)
{
    discard();
    m_error = reason;
    return false;
}

bool StagedFile::write(const ContentProducer &produce)
{
    discard();
    m_error.clear();
    if (const int error_number = m_write.create())
        return fail(error_number);
    StagedDevice device(m_write);
    QString reason;
    const bool produced = produce(device, &reason);
    if (device.error_number() != 0)
        return fail(device.error_number());
    if (!produced)
        return abandon(reason);
    // A big file takes a while to reach the disk: the window goes on meanwhile.
    int flush_error = 0;
    WorkAside::run([this, &flush_error] { flush_error = m_write.flush(); });
    if (flush_error != 0)
        return fail(flush_error);
    m_written = true;
    return true;
}

bool StagedFile::replaceable()
{
    if (!m_written) {
        if (m_error.isEmpty())
            m_error = file_error_reason(ENOENT);
        return false;
    }
    if (const int error_number = m_write.replaceable())
        return fail(error_number);
    return true;
}

bool StagedFile::commit()
{
    if (!m_written) {
        if (m_error.isEmpty())
            m_error = file_error_reason(ENOENT);
        return false;
    }
    m_written = false;
    if (const int error_number = m_write.commit())
        return fail(error_number);
    return true;
}
