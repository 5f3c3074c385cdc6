#pragma once

// Reads and checks movie files on worker threads, so that a large movie never holds up a turn.
// Internal to the engine: the loop hands out jobs and collects their results on its own thread.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rz {

namespace movie {
struct Movie;
}

struct MovieFile
{
    std::shared_ptr<const movie::Movie> data;
    std::string error;  // empty on success
};

// Reads and checks one movie file. Never throws: what is wrong ends up in `error`.
MovieFile readMovieFile(const std::filesystem::path& file);

struct MovieJob
{
    std::filesystem::path file;
    // Set from the loop when the owner of the load ends; a worker then drops the job.
    std::atomic<bool> cancelled{false};
    // Guarded by the loader's lock.
    bool finished = false;
    MovieFile result;
};

class MovieLoader
{
  public:
    MovieLoader() = default;
    // Drops the jobs that have not started and waits for those that have.
    ~MovieLoader();
    MovieLoader(const MovieLoader&) = delete;
    MovieLoader& operator=(const MovieLoader&) = delete;

    std::shared_ptr<MovieJob> submit(std::filesystem::path file);
    bool finished(const MovieJob& job) const;
    void wait(const MovieJob& job) const;  // until finished; a cancelled job is not waited for
    MovieFile take(MovieJob& job);         // the result of a finished job

  private:
    void work();

    mutable std::mutex m_;
    std::condition_variable wake_;          // work to do, or stopping
    mutable std::condition_variable done_;  // a job finished
    std::deque<std::shared_ptr<MovieJob>> queue_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};  // set under the lock, read without it between steps
};

}  // namespace rz
