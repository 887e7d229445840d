#include "host/pack_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host_support.h"

namespace fs = std::filesystem;

// A prefix laid out as installed and as a build tree: the installed pack
// wins, then the pack beside the binary, then the build's own pack.
TEST(PackDir, FoundFromTheExecutablesFolder) {
  hosttest::TempDir root;
  fs::path installed = root.path / "usr/share/playdesk/pack";
  fs::path build = root.path / "build";
  fs::create_directories(installed);
  fs::create_directories(root.path / "usr/bin");
  fs::create_directories(build / "pack");
  fs::create_directories(root.path / "bare");

  EXPECT_EQ(host::packDirFor((root.path / "usr/bin/playdesk").string()), installed.string());
  EXPECT_EQ(host::packDirFor((build / "playdesk").string()), (build / "pack").string());
  EXPECT_EQ(host::packDirFor((root.path / "bare/playdesk").string()), PLAYDESK_PACK_DIR);
  EXPECT_EQ(host::packDirFor(""), PLAYDESK_PACK_DIR);
}
