#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace velmora {

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit_{};
};

}  // namespace velmora
