#pragma once
// Root passes every file permission check through two capabilities. Tests that need a file
// or folder that cannot be read or written take them out of the effective set for a while,
// so that root meets permissions like any user (a user without them is unaffected).

#include <memory>

namespace testenv {

class FilePermissionsApplyToRoot {
  public:
    FilePermissionsApplyToRoot();
    ~FilePermissionsApplyToRoot(); // gives the capabilities back
    FilePermissionsApplyToRoot(const FilePermissionsApplyToRoot&) = delete;
    FilePermissionsApplyToRoot& operator=(const FilePermissionsApplyToRoot&) = delete;

  private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

} // namespace testenv
