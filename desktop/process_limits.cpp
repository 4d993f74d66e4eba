#include "desktop/process_limits.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <system_error>

namespace korvane {

void fitInSmallAddressSpace() {
    // One arena: the game's few threads allocate little, and every further arena reserves 64 MB.
    mallopt(M_ARENA_MAX, 1);
    // The sound server's client library reserves a 64 MB memory pool and, where the space is
    // too small for it, says so on standard error while the game goes on without the server:
    // its reports go to the system log instead. A setting of the player's own is kept.
    setenv("PULSE_LOG_SYSLOG", "1", 0);
#if defined(__GLIBC__)
    // Threads made without a size of their own take this one, whoever makes them.
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        if (pthread_attr_setstacksize(&attributes, kThreadStackBytes) == 0) pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
#endif
}

std::string fileDescriptorShortage() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return "";
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= static_cast<rlim_t>(kFilesNeeded)) return "";
    return "korvane: the game may open only " + std::to_string(files.rlim_cur) + " files at once and needs " +
           std::to_string(kFilesNeeded) + " (raise the limit with ulimit -n)";
}

std::string displayDepthProblem(int bitsPerPixel) {
    if (bitsPerPixel >= 15) return "";
    return "korvane: the display shows " + std::to_string(bitsPerPixel) +
           " bits per pixel; the game needs at least 15 (thousands of colours)";
}

namespace {
[[noreturn]] void endWithOneLine() {
    const char* line = "korvane: the game stopped: the system refused it what it needs to run";
    try {
        if (const std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
        line = "korvane: not enough memory to run (is the address space limited with ulimit -v?)";
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::resource_unavailable_try_again)
            line = "korvane: the system has no room for the game's threads (is the address space limited with ulimit -v?)";
    } catch (...) {
    }
    std::fprintf(stderr, "%s\n", line);
    std::fflush(stderr);
    std::_Exit(1);
}
}  // namespace

void endQuietlyOnTerminate() { std::set_terminate(endWithOneLine); }

}  // namespace korvane
