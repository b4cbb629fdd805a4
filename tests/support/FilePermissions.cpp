#include "support/FilePermissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testenv {

struct FilePermissionsApplyToRoot::Saved {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    bool active = false;
};

FilePermissionsApplyToRoot::FilePermissionsApplyToRoot() : saved_(std::make_unique<Saved>()) {
    if (syscall(SYS_capget, &saved_->header, saved_->data) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_->data[0], saved_->data[1]};
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        reduced[cap / 32].effective &= ~(1u << (cap % 32));
    saved_->active = syscall(SYS_capset, &saved_->header, reduced) == 0;
}

FilePermissionsApplyToRoot::~FilePermissionsApplyToRoot() {
    if (saved_->active) syscall(SYS_capset, &saved_->header, saved_->data);
}

} // namespace testenv
