#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QThread;

// What the kind detection made of one path.
struct DetectionResult
{
    bool recognised = false;
    QString kind;
    QString title;
    QString file_path;
    QString error_message;
};

// Runs the kind detection of dragged, dropped, picked and typed sources. A local path is
// detected once while its file stays the same (drag events come by the dozen, and an ARA
// archive is unpacked by each detection); a web address is detected on a worker thread, since
// its detection may download a workbook, and its result comes back through `ready`.
class DetectionCache : public QObject
{
    Q_OBJECT

public:
    using Detector = std::function<DetectionResult(const QString &path)>;

    explicit DetectionCache(QObject *parent = nullptr);
    ~DetectionCache() override;

    // The detection of a path, run here and kept while the file stays the same.
    DetectionResult detect(const QString &path);
    // Starts the detection of a web address; `ready(path, result)` follows on this thread.
    // An address already detected is answered from the cache; while one detection runs, only
    // the last address asked meanwhile is detected next.
    void detect_later(const QString &path);
    // Waits for the detection under way, if any (tests, closing).
    void wait();
    bool busy() const;

    // Tests replace the detector; the default runs BddTypeDetection.
    void set_detector(Detector detector);
    static DetectionResult run_detection(const QString &path);

signals:
    void ready(const QString &path, const DetectionResult &result);

private:
    struct Cached
    {
        QDateTime modified;
        qint64 size = -1;
        DetectionResult result;
    };

    Detector m_detector;
    QHash<QString, Cached> m_cache;
    QPointer<QThread> m_worker;
    QString m_worker_path;
    QString m_pending_path;
};

Q_DECLARE_METATYPE(DetectionResult)
