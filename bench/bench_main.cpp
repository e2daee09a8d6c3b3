// Runs the benchmarks on the offscreen platform in a temporary working
// directory holding a full memory image of random bytes.
//
//   olv_bench [--benchmark_filter=...] [other Google Benchmark flags]
//   OLVANTA_BENCH_DIR=dir olv_bench ...   (work in dir and keep it)
//   olv_bench --olv-memory=ours|bare   (one peak-memory run, used by the
//                                       BM_PeakMemory benchmark)
//   olv_bench --olv-prepare   (writes the memory image and the plan files into
//                              the working directory and ends: the set-up of
//                              bench/start-e2e)
#include "benchmarks.h"
#include "memory_image.h"
#include "ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <random>

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    // The offscreen screen is the size of the end-to-end run's screen
    // (1280 x 1024), not the platform's 800 x 600: the background picture
    // then stands at its own size, as on the user's screen, and the larger
    // windows fit in the workspace.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QFile screen(runtime.filePath(QStringLiteral("screen.json")));
        if (screen.open(QIODevice::WriteOnly) &&
            screen.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") > 0) {
            screen.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    const char* memoryFlag = "--olv-memory=";
    const bool memoryRun = argc > 1 && std::strncmp(argv[1], memoryFlag, std::strlen(memoryFlag)) == 0;
    const bool prepare = argc > 1 && std::strcmp(argv[1], "--olv-prepare") == 0;

    QApplication app(argc, argv);
    olv::InstallFontSubstitutes();
    olv::SetMessageHook([](const QString&, const QString&) {});
    olv::SetBeepHook([] {});
    if (memoryRun)
        return olv::bench::MemoryRun(QString::fromLatin1(argv[1] + std::strlen(memoryFlag)));

    // The image every editor reads: 416,953 random bytes, the same every run,
    // in a temporary working directory (or in OLVANTA_BENCH_DIR, kept, so
    // that the separate runs can be profiled there).
    QTemporaryDir work;
    const QString dir = prepare                                            ? QDir::currentPath()
                        : qEnvironmentVariableIsEmpty("OLVANTA_BENCH_DIR") ? work.path()
                                                                           : qEnvironmentVariable("OLVANTA_BENCH_DIR");
    if (!QDir().mkpath(dir) || !QDir::setCurrent(dir))
        qFatal("cannot use the working directory %s", qPrintable(dir));
    QByteArray image(416953, '\0');
    std::mt19937 random(416953);
    for (char& b : image)
        b = char(random() & 0xFF);
    QFile file(QString::fromLatin1(olv::kMemoryImageName));
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        qFatal("cannot write the memory image");
    file.close();
    if (prepare)
        return olv::bench::PreparePlan() ? 0 : 1;

    olv::bench::RegisterBenchmarks(QCoreApplication::applicationFilePath());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
