#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

// Lets `perf record --control=fifo:FIFO -D -1` sample only the measured steps: when
// BENCH_PERF_CTL names perf's control fifo, a span enables the sampling while it lives. With
// BENCH_PERF_STEP set, only the steps of that name are sampled.
class ProfiledSpan
{
public:
    explicit ProfiledSpan(const char *step)
    {
        const QByteArray wanted = qgetenv("BENCH_PERF_STEP");
        if (!wanted.isEmpty() && wanted != step)
            return;
        m_fifo = fifo();
        send("enable\n");
    }
    ~ProfiledSpan() { send("disable\n"); }
    ProfiledSpan(const ProfiledSpan &) = delete;
    ProfiledSpan &operator=(const ProfiledSpan &) = delete;

private:
    static FILE *fifo()
    {
        static FILE *opened = [] {
            const QByteArray path = qgetenv("BENCH_PERF_CTL");
            return path.isEmpty() ? nullptr : std::fopen(path.constData(), "w");
        }();
        return opened;
    }
    void send(const char *command)
    {
        if (m_fifo == nullptr)
            return;
        std::fputs(command, m_fifo);
        std::fflush(m_fifo);
    }
    FILE *m_fifo = nullptr;
};
