#include "engine/movie_loader.h"

#include <fmt/format.h>
#include <optional>

#include "engine/movie_io.h"
#include "platform/files.h"

namespace rz {

namespace {

// Two readers keep a topic screen's dozens of thumbnails flowing without taking the cores that
// sound decoding and drawing need.
constexpr int workerCount = 2;

// The bytes of a file, or why they cannot be had.
struct Bytes
{
    std::optional<std::string> bytes;
    std::string error;
};

Bytes readBytes(const std::filesystem::path& file)
{
    if (auto bytes = platform::readFile(file)) return {std::move(bytes), {}};
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return {std::nullopt, fmt::format("cannot read movie {}: a folder", file.string())};
    return {std::nullopt, fmt::format("cannot open movie {}", file.string())};
}

MovieFile parse(const std::filesystem::path& file, const std::string& bytes)
{
    MovieFile r;
    try {
        r.data = movie::read(bytes);
    } catch (const std::exception& e) {
        r.error = fmt::format("damaged movie {}: {}", file.string(), e.what());
    }
    return r;
}

}  // namespace

MovieFile readMovieFile(const std::filesystem::path& file)
{
    auto read = readBytes(file);
    return read.bytes ? parse(file, *read.bytes) : MovieFile{nullptr, std::move(read.error)};
}

MovieLoader::~MovieLoader()
{
    {
        std::lock_guard lock(m_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    done_.notify_all();
    for (auto& t : workers_) t.join();
}

std::shared_ptr<MovieJob> MovieLoader::submit(std::filesystem::path file)
{
    auto job = std::make_shared<MovieJob>();
    job->file = std::move(file);
    std::lock_guard lock(m_);
    // Started on the first load, so that engines which never load a movie run no threads.
    while (workers_.size() < workerCount) workers_.emplace_back([this] { work(); });
    queue_.push_back(job);
    wake_.notify_one();
    return job;
}

bool MovieLoader::finished(const MovieJob& job) const
{
    std::lock_guard lock(m_);
    return job.finished;
}

void MovieLoader::wait(const MovieJob& job) const
{
    std::unique_lock lock(m_);
    done_.wait(lock, [&] { return job.finished || job.cancelled || stopping_; });
}

MovieFile MovieLoader::take(MovieJob& job)
{
    std::lock_guard lock(m_);
    return std::move(job.result);
}

void MovieLoader::work()
{
    std::unique_lock lock(m_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        // A load given up while its file was read is not parsed.
        auto dropped = [&] { return job->cancelled || stopping_; };
        MovieFile r;
        if (!dropped()) {
            auto read = readBytes(job->file);
            if (!read.bytes)
                r.error = std::move(read.error);
            else if (!dropped())
                r = parse(job->file, *read.bytes);
        }
        lock.lock();
        if (!job->cancelled) job->result = std::move(r);
        job->finished = true;
        done_.notify_all();
    }
}

}  // namespace rz
