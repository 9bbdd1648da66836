/*
 * Detects what kind of file a path leads to and remembers the answer per path. One route runs in
 * the caller's thread and checks the file's date and size before reusing an answer; the other runs
 * one worker thread at a time and reports through the ready signal. Both share the cache, which is
 * touched only outside the worker.
 */
#include "detectioncache.h"

#include "libraryconfig.h"

#include "conversion/bddtypedetection.h"

#include <QFileInfo>
#include <QThread>

DetectionCache::DetectionCache(QObject *parent) : QObject(parent), m_detector(&run_detection)
{
    // Lets the result type be carried by queued signal connections.
    qRegisterMetaType<DetectionResult>();
}

DetectionCache::~DetectionCache()
{
    wait();
}

// Uses a fresh detection object and no member of the cache, so it can run on the worker thread.
DetectionResult DetectionCache::run_detection(const QString &path)
{
    BddTypeDetection detection;
    DetectionResult result;
    result.recognised = detection.search_bdd_type(path);
    result.kind = detection.bdd_type;
    result.title = detection.bdd_title;
    result.file_path = detection.file_path;
    result.error_message = detection.error_message;
    return result;
}

void DetectionCache::set_detector(Detector detector)
{
    // An empty detector restores the built-in one. Cached answers came from the previous detector,
    // so they are dropped.
    m_detector = detector ? std::move(detector) : Detector(&run_detection);
    m_cache.clear();
}

DetectionResult DetectionCache::detect(const QString &path)
{
    const QFileInfo info(library_native_path(path));
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    // A file that does not exist is stamped with a null date and size -1, so its answer stops
    // matching once the file appears. Likewise, growth from 100 to 120 bytes forces a new
    // detection.
    const qint64 size = info.exists() ? info.size() : -1;
    const auto found = m_cache.constFind(path);
    if (found != m_cache.constEnd() && found->modified == modified && found->size == size)
        return found->result;
    Cached cached;
    cached.modified = modified;
    cached.size = size;
    cached.result = m_detector(library_native_path(path));
    m_cache.insert(path, cached);
    return cached.result;
}

bool DetectionCache::busy() const
{
    return m_worker && m_worker->isRunning();
}

void DetectionCache::wait()
{
    if (m_worker)
        m_worker->wait();
}

void DetectionCache::detect_later(const QString &path)
{
    const auto found = m_cache.constFind(path);
    if (found != m_cache.constEnd()) {
        const DetectionResult known = found->result;
        // Queued so that ready arrives after this call has returned, as it does when a worker is
        // used.
        QMetaObject::invokeMethod(
            this, [this, path, known] { emit ready(path, known); }, Qt::QueuedConnection);
        return;
    }
    if (busy()) {
        // Only the last text typed meanwhile is detected next.
        if (path != m_worker_path)
            m_pending_path = path;
        return;
    }
    m_worker_path = path;
    m_pending_path.clear();
    // The thread gets its own copy, so it never reads m_detector while set_detector may be
    // replacing it.
    const Detector detector = m_detector;
    auto *result = new DetectionResult;
    QThread *worker = QThread::create([detector, path, result] { *result = detector(path); });
    m_worker = worker;
    // Passing this as context runs the handler in the cache's own thread, after the worker has
    // written the result, so no lock is needed.
    connect(worker, &QThread::finished, this, [this, worker, path, result] {
        const DetectionResult done = *result;
        delete result;
        worker->deleteLater();
        m_worker_path.clear();
        Cached cached;
        cached.result = done;
        m_cache.insert(path, cached);
        emit ready(path, done);
        if (!m_pending_path.isEmpty() && !busy())
            detect_later(m_pending_path);
    });
    worker->start();
}
