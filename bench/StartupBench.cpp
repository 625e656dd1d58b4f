// Start-up time and memory of the program next to two bare Qt Widgets windows: one that shows
// a single Japanese label in the program's font, the reference the ratios are taken against,
// and one that draws no text at all. Most of what a Japanese window costs beyond the textless
// one is its first Japanese text, which every Qt program pays alike.
//
// Each iteration starts one probe process on the X display given by DISPLAY (make bench runs
// this under Xvfb): the clock runs from just before the process is spawned until the probe
// reports the first paint of its window, so it includes loading the libraries. The peak
// resident memory is the probe's own high-water mark (VmHWM) at that moment.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

// Repetitions of the three probes are interleaved at random, so that a change of load on the
// machine during the run falls on every side alike.
constexpr int kRepetitions = 12;
constexpr int kLaunchesPerRepetition = 3;
constexpr int kProbeTimeoutMs = 60000;
// Against the window with the Japanese label.
constexpr double kFirstPaintAim = 1.15;
constexpr double kPeakRssAim = 1.10;

struct Probe {
    const char* program;
    const char* name;  // of its benchmark and its line in the summary
};
constexpr Probe kLabelledWindow{"horizontab_japanese_label_probe", "bare_window_japanese_label"};
constexpr Probe kTextlessWindow{"horizontab_bare_window_probe", "bare_window_no_text"};
constexpr Probe kProgram{"horizontab_startup_probe", "horizontab"};
constexpr Probe kProbes[] = {kLabelledWindow, kTextlessWindow, kProgram};

struct Launch {
    double firstPaintSeconds = 0;
    double peakRssMiB = 0;
};

std::map<std::string, std::vector<Launch>> samples;

// Qt wants a private runtime directory and complains on every start without one, as under a
// bare Xvfb; the probes share one made for this run.
std::string runtimeDirectory;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string besideThisProgram(const char* name)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        throw std::runtime_error("cannot find this program's own path");
    }
    std::string path(self, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1) + name;
}

Launch launch(const std::string& program)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);

    // The X11 platform whatever the caller's environment says: the window must really be
    // mapped and painted on the display.
    std::vector<std::string> env{"QT_QPA_PLATFORM=xcb"};
    if (!runtimeDirectory.empty()) {
        env.push_back("XDG_RUNTIME_DIR=" + runtimeDirectory);
    }
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) {
            env.emplace_back(*e);
        }
    }
    std::vector<char*> envp;
    for (auto& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string argv0 = program;
    char* argv[] = {argv0.data(), nullptr};

    const long long start = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    }

    std::string text;
    const long long deadline = start + kProbeTimeoutMs * 1000000LL;
    for (;;) {
        const long long left = (deadline - monotonicNs()) / 1000000;
        pollfd p{out[0], POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);

    int status = 0;
    waitpid(pid, &status, 0);
    long long paintedAt = 0;
    long peakKiB = 0;
    const int fields = std::sscanf(text.c_str(), "first-paint-ns %lld peak-rss-kib %ld", &paintedAt, &peakKiB);
    if (fields != 2 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " did not report a first paint and exit cleanly");
    }
    return {static_cast<double>(paintedAt - start) / 1e9, static_cast<double>(peakKiB) / 1024.0};
}

template <typename Field>
double median(const std::vector<Launch>& launches, Field field)
{
    std::vector<double> values;
    for (const Launch& l : launches) {
        values.push_back(l.*field);
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

void BM_StartupToFirstPaint(benchmark::State& state, const char* probe)
{
    try {
        const std::string program = besideThisProgram(probe);
        auto& launches = samples[probe];
        if (launches.empty()) {
            launch(program);  // warm the page cache first
        }
        std::vector<Launch> these;
        for (auto _ : state) {
            const Launch l = launch(program);
            state.SetIterationTime(l.firstPaintSeconds);
            these.push_back(l);
        }
        launches.insert(launches.end(), these.begin(), these.end());
        state.counters["peak_rss_MiB"] = median(these, &Launch::peakRssMiB);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
struct Medians {
    double firstPaintMs = 0;
    double peakRssMiB = 0;
};

Medians mediansOf(const Probe& probe)
{
    const auto& launches = samples[probe.program];
    return {median(launches, &Launch::firstPaintSeconds) * 1000, median(launches, &Launch::peakRssMiB)};
}

void printRatio(const char* against, const Medians& program, const Medians& reference)
{
    std::printf("  %-30s %12.2f %12.2f", against, program.firstPaintMs / reference.firstPaintMs,
        program.peakRssMiB / reference.peakRssMiB);
}

void printSummary()
{
    for (const Probe& probe : kProbes) {
        if (samples[probe.program].empty()) {
            return;
        }
    }
    std::printf("\nStart-up to the first paint and peak resident memory, median of %zu launches each:\n",
        samples[kProgram.program].size());
    std::printf("  %-30s %12s %12s\n", "", "first paint", "peak RSS");
    for (const Probe& probe : kProbes) {
        const Medians medians = mediansOf(probe);
        std::printf("  %-30s %9.1f ms %8.1f MiB\n", probe.name, medians.firstPaintMs, medians.peakRssMiB);
    }
    const Medians labelled = mediansOf(kLabelledWindow);
    const Medians program = mediansOf(kProgram);
    printRatio("ratio to the labelled window", program, labelled);
    std::printf("   (aim: at most %.2f and %.2f)\n", kFirstPaintAim, kPeakRssAim);
    printRatio("ratio to the textless window", program, mediansOf(kTextlessWindow));
    std::printf("\n");
    if (program.firstPaintMs / labelled.firstPaintMs > kFirstPaintAim ||
        program.peakRssMiB / labelled.peakRssMiB > kPeakRssAim) {
        std::printf("  above the aim\n");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);  // a flag given on the command line still wins
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "horizontab_startup_bench needs an X display; `make bench` runs it under Xvfb.\n");
        return 1;
    }
    char runtimeTemplate[] = "/tmp/horizontab-bench-XXXXXX";
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtimeTemplate) != nullptr) {
        runtimeDirectory = runtimeTemplate;
    }
    for (const Probe& probe : kProbes) {
        benchmark::RegisterBenchmark(
            ("BM_StartupToFirstPaint/" + std::string(probe.name)).c_str(), BM_StartupToFirstPaint, probe.program)
            ->UseManualTime()
            ->Iterations(kLaunchesPerRepetition)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    if (!runtimeDirectory.empty()) {
        rmdir(runtimeDirectory.c_str());
    }
    return 0;
}
