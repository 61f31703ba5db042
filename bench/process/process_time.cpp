// Times whole runs of programs: each program is started `runs` times with standard output on
// /dev/null, the programs taking turns so that a change in the machine's load falls on all of
// them alike, and the median, lowest and highest wall time of each is printed as one line of
// JSON: {"program": "...", "runs": N, "median_us": ..., "min_us": ..., "max_us": ...}.
//
// Usage: process_time RUNS PROGRAM...

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// One run's wall time in microseconds, from before the spawn to after the wait; -1 if the program
// did not start or did not exit with status 0.
double time_one_run(const char* program, const posix_spawn_file_actions_t& to_null) {
    char* const argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &to_null, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    posix_spawn_file_actions_t to_null;
    posix_spawn_file_actions_init(&to_null);
    posix_spawn_file_actions_addopen(&to_null, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::vector<double>> times(std::size_t(argc - 2));
    for (int run = 0; run < runs; ++run) {
        for (int p = 2; p < argc; ++p) {
            const double t = time_one_run(argv[p], to_null);
            if (t < 0) {
                std::fprintf(stderr, "process_time: %s failed\n", argv[p]);
                return 1;
            }
            times[std::size_t(p - 2)].push_back(t);
        }
    }
    for (int p = 2; p < argc; ++p) {
        const auto& t = times[std::size_t(p - 2)];
        std::printf(
            "{\"program\": \"%s\", \"runs\": %d, \"median_us\": %.1f, \"min_us\": %.1f, \"max_us\": %.1f}\n",
            argv[p], runs, median(t), *std::min_element(t.begin(), t.end()),
            *std::max_element(t.begin(), t.end()));
    }
    return 0;
}
