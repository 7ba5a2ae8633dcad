/*
 * Runs a program through env, with its three standard streams tied to files in a temporary folder.
 * Files can't fill up as pipes do, so the child never waits for the test to read.
 */
#include "support/process.h"

#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/paths.h"

namespace support {

Process::Process(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& input, const std::vector<std::string>& environment,
                 const std::filesystem::path& folder) {
  std::vector<std::string> words{"env"};
  if (!folder.empty()) words.push_back("--chdir=" + folder.string());
  for (const std::string& entry : environment) {
    if (entry.find('=') == entry.npos) {
      // Options must come before the NAME=value entries, as in "env --unset=A --chdir=/x B=1
      // program".
      words.insert(words.begin() + 1, "--unset=" + entry);
    } else {
      words.push_back(entry);
    }
  }
  words.push_back(engine::Paths::ProgramFolder() / program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These point into the words, which must not change from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // The temporary stream closes at once, so the input is complete before the child starts.
  std::ofstream(streams_.Path() / "input") << input;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  int descriptor = 0;
  // The order matters: it gives descriptors 0, 1 and 2.
  for (const char* stream : {"input", "output", "errors"}) {
    posix_spawn_file_actions_addopen(&files, descriptor++, (streams_.Path() / stream).c_str(),
                                     O_RDWR | O_CREAT, 0600);
  }
  const int error = posix_spawnp(&id_, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::system_error(error, std::generic_category(), program);
}

int Process::Wait() {
  // A child can be reaped only once, so the result is kept. Exit status 3 gives 3, and SIGKILL
  // gives -9.
  if (!status_) {
    int status = 0;
    waitpid(id_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return *status_;
}

void Process::Kill() {
  // Once reaped, the id may belong to another process.
  if (!status_) kill(id_, SIGKILL);
  Wait();
}

std::vector<std::string> Process::LinesOf(const char* stream) const {
  std::ifstream file(streams_.Path() / stream);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace support
