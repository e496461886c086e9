// Makes this thread obey file permissions while the object lives, also where the tests run as root,
// so that a file made unreadable with chmod is unreadable to the program as it is to a user.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class ObeyPermissions {
 public:
  ObeyPermissions() {
    syscall(SYS_capget, &header_, previous_);
    __user_cap_data_struct lowered[2] = {previous_[0], previous_[1]};
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      lowered[capability / 32].effective &= ~(1U << (capability % 32));
    }
    syscall(SYS_capset, &header_, lowered);
  }

  ~ObeyPermissions() { syscall(SYS_capset, &header_, previous_); }

  ObeyPermissions(const ObeyPermissions&) = delete;
  ObeyPermissions& operator=(const ObeyPermissions&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct previous_[2]{};
};
