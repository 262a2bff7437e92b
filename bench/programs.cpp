#include "programs.h"

#include "measure.h"
#include "shared.h"

#include <QFile>
#include <QProcess>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bench {

namespace {

// The share of the file's pages in the page cache.
double cachedShare(int fd, off_t size) {
    if (size <= 0) return 0;
    void* map = mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) return -1;
    const long page = sysconf(_SC_PAGESIZE);
    const size_t pages = (size_t(size) + size_t(page) - 1) / size_t(page);
    std::vector<unsigned char> resident(pages);
    double share = -1;
    if (mincore(map, size_t(size), resident.data()) == 0) {
        size_t in = 0;
        for (const unsigned char r : resident)
            in += r & 1;
        share = double(in) / double(pages);
    }
    munmap(map, size_t(size));
    return share;
}

} // namespace

double dropFromPageCache(const QString& file) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    double share = -1;
    // Pages not yet written back cannot be dropped: a freshly linked program has some, and
    // the kernel may still be writing them for a moment after the flush.
    for (int attempt = 0; attempt < 10 && share != 0; ++attempt) {
        if (attempt > 0) usleep(50'000);
        if (fstat(fd, &info) != 0 || fsync(fd) != 0 ||
            posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0)
            break;
        share = cachedShare(fd, info.st_size);
    }
    ::close(fd);
    return share;
}

int quietCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return 0;
    for (int core = CPU_SETSIZE - 1; core >= 0; --core)
        if (CPU_ISSET(core, &allowed)) return core;
    return 0;
}

double firstFrameMs(const Job& job, const QString& expectedScreen, const Launch& launch) {
    for (const QString& file : launch.uncached) {
        const double left = dropFromPageCache(file);
        if (left < 0 || left > 0.05)
            progress(
                QStringLiteral("%1 stays in the page cache (%2 of its pages)").arg(file).arg(left));
    }
    QProcessEnvironment environment = launch.environment;
    environment.insert(QStringLiteral("ELEMENT_QUIZ_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(job.program);
    process.setArguments(job.arguments);
    if (launch.core >= 0) {
        const int core = launch.core;
        // In the child between fork and exec: the program and all its threads run there.
        process.setChildProcessModifier([core] {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(core, &one);
            sched_setaffinity(0, sizeof(one), &one);
        });
    }
    const qint64 startedAt = steadyNs();
    process.start();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        progress(QStringLiteral("%1 did not finish").arg(job.program));
        return -1;
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 3 || words[0] != "first-frame") continue;
        if (QString::fromUtf8(words[1]) != expectedScreen) {
            progress(QStringLiteral("%1 showed %2 first, not %3")
                         .arg(job.program, QString::fromUtf8(words[1]), expectedScreen));
            return -1;
        }
        return msBetween(startedAt, words[2].toLongLong());
    }
    progress(QStringLiteral("%1 reported no first frame: %2")
                 .arg(job.program, QString::fromLocal8Bit(process.readAllStandardError())));
    return -1;
}

QList<Job> inTurns(const Job& a, const Job& b, int runs) {
    QList<Job> jobs;
    for (int run = 0; run < runs; ++run)
        jobs << a << b;
    return jobs;
}

QStringList runAll(const QList<Job>& jobs, int parallel, const QProcessEnvironment& environment) {
    QStringList outputs(jobs.size());
    QList<QProcess*> running(jobs.size(), nullptr);
    QList<qint64> startedAt(jobs.size(), 0);
    qsizetype next = 0;
    qsizetype done = 0;
    int active = 0;
    while (done < jobs.size()) {
        while (active < parallel && next < jobs.size()) {
            auto* process = new QProcess;
            process->setProcessEnvironment(environment);
            process->start(jobs[next].program, jobs[next].arguments);
            startedAt[next] = steadyNs();
            running[next++] = process;
            ++active;
        }
        for (qsizetype i = 0; i < next; ++i) {
            QProcess* process = running[i];
            if (!process) continue;
            if (!process->waitForFinished(20)) {
                if (msBetween(startedAt[i], steadyNs()) < 120000) continue;
                process->kill();
                process->waitForFinished();
            }
            outputs[i] = QString::fromUtf8(process->readAllStandardOutput());
            if (process->exitCode() != 0 || process->exitStatus() != QProcess::NormalExit) {
                progress(QStringLiteral("%1 %2 failed: %3")
                             .arg(jobs[i].program, jobs[i].arguments.join(QLatin1Char(' ')),
                                  QString::fromLocal8Bit(process->readAllStandardError())));
                outputs[i].clear();
            }
            delete process;
            running[i] = nullptr;
            --active;
            ++done;
        }
    }
    return outputs;
}

double reported(const QString& output, const QString& key) {
    const QStringList words = output.simplified().split(QLatin1Char(' '));
    const qsizetype at = words.indexOf(key);
    return at >= 0 && at + 1 < words.size() ? words[at + 1].toDouble() : -1;
}

} // namespace bench
