// Runs part of a test as an ordinary user, so that file and folder permissions apply as they
// do for the program's users even when the tests themselves run as root (whom permissions
// do not stop).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace orvik::testing {

// The user AsOrdinaryUser runs as: this process's own user, or 65534 ("nobody") under root.
uid_t OrdinaryUid();
gid_t OrdinaryGid();

// Makes a file or folder belong to that user (nothing to do when the tests are not root).
void GiveToOrdinaryUser(const std::filesystem::path& path);

// Runs `body` as that user: in a child process that gives up root, or in this process when
// it is not root. Returns what `body` returned, or a text starting with "child failed" when
// the child could not run it.
std::string AsOrdinaryUser(const std::function<std::string()>& body);

}  // namespace orvik::testing
