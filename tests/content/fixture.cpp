/*
 * Serves pack archives from a loopback HTTP server and runs the download engine against it over a
 * temporary storage folder. A test chooses the answers through PackServer, and Rig hands the
 * server's addresses to the engine, turns its loop and records the events it raises. Server
 * handlers run on other threads than the test, so files, probe states, lookup answer and request
 * log share one mutex. Engine time is a virtual counter while transfers take real time, so waiting
 * means turning the loop and sleeping. Rig keeps a reference to its PackServer, which must outlive
 * it.
 */
#include "fixture.h"

#include <httplib.h>
#include <sys/stat.h>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>

#include "content/download_panel_art.h"
#include "movie/builder.h"

namespace rz::test {

TempDir::TempDir()
{
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string; afterwards it holds the path of the folder just made.
    std::string pattern = (fs::temp_directory_path() / "rozuv-packs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of a destructor. Links
    // inside the folder are removed without being followed.
    std::error_code ec;
    fs::remove_all(path, ec);
}

void writeFile(const fs::path& p, std::string_view bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string readAll(const fs::path& p)
{
    // A missing file reads as an empty string, so comparing it with expected content fails without
    // a separate existence check.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> listTree(const fs::path& dir)
{
    std::vector<std::string> out;
    std::error_code ec;
    // A missing folder sets ec and gives an empty list instead of an exception. Linked folders are
    // not descended into, which is the iterator's default.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_symlink() || it->is_regular_file())
            out.push_back(fs::relative(it->path(), dir).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// expectCleanStorage compares a stored movie with a fresh result of this function, so equal
// arguments must keep giving equal bytes.
std::string movieBytes(int frames)
{
    build::MovieBuilder mb;
    auto root = mb.clip("root", frames);
    root.place(mb.shape(build::roundRect({0, 0, 100, 100}, 10, Color::rgb(0x4CC26A))), "box")
        .key(frames, build::At(50, 0));
    mb.setRoot(root);
    return mb.bytes();
}

// The voice goes into DownloadSounds/ beside the pack's folder, not inside it: unpacking one
// archive therefore fills two folders under the root.
std::string packZip(const std::string& pack, const std::string& movie)
{
    return ZipMaker()
        .folder(pack + "/")
        .folder(pack + "/SWF/")
        .file(pack + "/SWF/" + movie + ".movie", movieBytes())
        .file("DownloadSounds/what equals to...._Tovian.mp3", std::string(3000, 'v'), false)
        .file(pack + "/thumb.png", std::string(700, 'p'))
        .bytes();
}

PackServer::PackServer() : http_(std::make_unique<httplib::Server>())
{
    http_->Get("/probe/([1-3])", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        log_.push_back(req.path);
        // The route's pattern admits just 1 to 3, which keeps the index within the array:
        // "/probe/2" gives '2' - '1' = 1.
        res.status = probes_[req.matches[1].str()[0] - '1'] ? 200 : 503;
        res.set_content("ok", "text/plain");
    });
    http_->Get("/TamselZoradAvarod/download.php",
               [this](const httplib::Request& req, httplib::Response& res) {
                   std::lock_guard lock(mutex_);
                   log_.push_back(req.path);
                   if (!answer_) {
                       res.status = 500;
                       return;
                   }
                   res.set_content(*answer_, "text/plain");
               });
    // The library tries routes in the order they were added, so this catch-all must stay last or
    // it would swallow the probes and the lookup.
    http_->Get("/.*", [this](const httplib::Request& req, httplib::Response& res) {
        // The entry is copied under the lock and sent after its release, so a slow transfer
        // doesn't block put() or requests().
        File f;
        {
            std::lock_guard lock(mutex_);
            log_.push_back(req.path);
            auto it = files_.find(req.path);
            if (it == files_.end() || it->second.how == Serve::NotFound) {
                res.status = 404;
                res.set_content(std::string(2000, '#'), "text/html");
                return;
            }
            f = it->second;
        }
        // The content provider runs after this handler has returned, so its lambda shares
        // ownership of the bytes instead of referring to a local.
        auto bytes = std::make_shared<std::string>(std::move(f.bytes));
        Serve how = f.how;
        if (how == Serve::Whole) return res.set_content(*bytes, "application/zip");
        // The full size is announced even though less will be sent; that lets the client tell that
        // the transfer fell short.
        res.set_content_provider(
            bytes->size(), "application/zip",
            [this, bytes, how](size_t offset, size_t, httplib::DataSink& sink) {
                // For 1000 bytes a cut-off sends 999 and a stall 500. Once the offset reaches that
                // mark, the next call falls through to the wait.
                size_t part = how == Serve::CutOff ? bytes->size() - 1 : bytes->size() / 2;
                if (offset < part) return sink.write(bytes->data() + offset, part - offset);
                // A stall sends nothing more for longer than the engine waits; a cut-off
                // lingers a moment at 99.9 % before the connection drops.
                int waits = how == Serve::Stall ? 400 : 30;
                // 400 waits of 10 ms make 4 s, well beyond the stallSeconds of 1 set in
                // Rig::build; 30 make 0.3 s. Checking stopping_ each time keeps the destructor
                // from waiting out a stall.
                for (int i = 0; i < waits && !stopping_; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
    });
    // Binding before the thread starts makes the port known here. The origin must be set before
    // webFolder() builds the default lookup answer from it.
    int port = http_->bind_to_any_port("127.0.0.1");
    origin = "http://127.0.0.1:" + std::to_string(port);
    answer_ = webFolder();
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PackServer::~PackServer()
{
    // The flag goes first so that waiting providers give up, then the listener stops, and only
    // then can the join return. The thread must be joined before its member is destroyed.
    stopping_ = true;
    http_->stop();
    thread_.join();
}

void PackServer::put(const std::string& path, std::string bytes, Serve how)
{
    std::lock_guard lock(mutex_);
    // Replaces any earlier entry for the path; a transfer already under way keeps the copy it
    // took.
    files_[path] = {std::move(bytes), how};
}

void PackServer::probe(int site, bool up)
{
    // Sites count from 1, so site must be 1, 2 or 3.
    std::lock_guard lock(mutex_);
    probes_[site - 1] = up;
}

void PackServer::answer(std::optional<std::string> body)
{
    std::lock_guard lock(mutex_);
    answer_ = std::move(body);
}

std::vector<std::string> PackServer::requests() const
{
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<std::string> PackServer::zipRequests() const
{
    std::vector<std::string> out;
    // requests() takes the lock and returns a copy. Locking here as well would deadlock, as the
    // mutex is not recursive. Archives answered with 404 are listed too.
    for (auto& r : requests()) {
        if (r.ends_with(".zip")) out.push_back(r);
    }
    return out;
}

void PackServer::clearLog()
{
    std::lock_guard lock(mutex_);
    log_.clear();
}

Rig::Rig(PackServer& server, std::string platform, content::FreeSpace freeSpace)
    : server_(server), platform_(std::move(platform))
{
    app = dir.path / "app";
    storage = dir.path / "storage";
    outside = dir.path / "outside";
    writeFile(outside / "keep.txt", "mine");
    // The pack list must be on disk before build(), whose closing turn loads it.
    writeFile(app / "filemanager.xml",
              R"(<filemanager>
  <!-- packs -->
  <fileman fileName="Frogs_Purchase" downloadName="Frog life cycle" size="9000" fileDispName="Frogs" inAppID="x">Frog life cycle</fileman>
  <fileman fileName="Big_Purchase" downloadName="Big pack" size="8556544"/>
</filemanager>)");
    fs::create_directories(storage);
    build(std::move(freeSpace));
}

Rig::~Rig()
{
    doc.reset();
    engine.reset();
}

void Rig::build(content::FreeSpace freeSpace)
{
    // The document was built on a reference to the engine, so it goes first, here and in the
    // destructor.
    doc.reset();
    engine.reset();
    device.platform = platform_;
    device.resolution = {1024, 768};
    EngineConfig cfg;
    cfg.screenWidth = 1024;
    cfg.appDir = app;
    cfg.storageDir = storage;
    engine = std::make_unique<Engine>(cfg);

    build::MovieBuilder mb;
    auto cover = mb.clip("cover");
    cover.place(mb.shape(build::roundRect({-50, -50, 100, 100}, 0, Color::rgb(0x2B2A4C, 150))));
    content::addDownloadPanelArt(mb);
    mb.setRoot(mb.clip("root"));
    writeFile(app / "allswfs" / "Main.movie", mb.bytes());
    MovieResult main = engine->loadMovieNow(app / "allswfs" / "Main.movie");
    if (!main.movie) throw std::runtime_error(main.error);
    engine->setLibrary(main.movie);

    // Listeners are attached before the document exists, so events raised during its construction
    // are recorded too.
    for (auto ev :
         {content::contentDownloadedForOther, content::againTryDownload, content::retryDownload}) {
        std::string name(ev);
        engine->on(ev, owner_, [this, name] { events.push_back(name); });
    }
    content::DownloadSetup setup;
    setup.content.webHost = server_.origin;
    setup.content.bucketBase = server_.bucket();
    for (int i = 0; i < 3; ++i)
        setup.probes[size_t(i)] = server_.origin + "/probe/" + std::to_string(i + 1);
    setup.device = &device;
    // An empty function leaves the setup's own default in place.
    if (freeSpace) setup.freeSpace = std::move(freeSpace);
    setup.stallSeconds = 1;
    setup.probeSeconds = 2;
    doc = std::make_unique<content::DownloadDataDocClass>(*engine, std::move(setup));
    // What an earlier run left is cleared off the loop; the tests look once it is done.
    while (doc->unzip().working()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine->turn(now += 10);  // the pack list loads at the end of a turn
}

void Rig::restart(content::FreeSpace freeSpace)
{
    // Cleared before the build, so events from the new start remain. Storage and the virtual clock
    // carry on from the earlier run.
    events.clear();
    build(std::move(freeSpace));
}

bool Rig::runUntil(const std::function<bool()>& done, double realSeconds)
{
    // The limit is real time. Each turn adds 10 virtual ms but sleeps about 0.3 real ms, so
    // virtual time can run some thirty times faster.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < until) {
        engine->turn(now += 10);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return false;
}

void Rig::runFor(double realSeconds)
{
    runUntil([] { return false; }, realSeconds);
}

int Rig::count(std::string_view event) const
{
    return int(std::count(events.begin(), events.end(), event));
}

Clip Rig::panel() const
{
    return engine->stage().find("MainProgress");
}

Clip Rig::cover() const
{
    const Clip& c = doc->panel().bgCover;
    // The panel may still hold a cover that has left the stage; that reads as an empty handle.
    return c && c.onStage() ? c : Clip();
}

void Rig::tap(const Clip& c)
{
    Rect b = c.bounds(engine->stage());
    Point p{b.x + b.w / 2, b.y + b.h / 2};
    Clip hit = engine->hitTest(p);
    // A failed ASSERT leaves this method only; the calling test runs on. Bounds of {100, 50, 40,
    // 20} would put the touch at (120, 60).
    ASSERT_TRUE(hit) << "nothing to touch at " << c.path();
    engine->pointerDown(p);
    engine->turn(now += 10);
    engine->pointerUp(p);
    engine->turn(now += 10);
}

void Rig::seedOldPack()
{
    writeFile(root() / "Old_Purchase" / "SWF" / "Old.movie", movieBytes());
    writeFile(root() / "DownloadSounds" / "old_Tovian.mp3", "old voice");
}

void Rig::expectCleanStorage(const std::string& why) const
{
    SCOPED_TRACE(why);
    std::vector<std::string> top;
    for (auto& e : fs::directory_iterator(dir.path)) top.push_back(e.path().filename().string());
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"app", "outside", "storage"}));
    EXPECT_EQ(listTree(outside), std::vector<std::string>{"keep.txt"});
    // swfPathString ends in a slash, hence the one appended. The pack root is the sole entry
    // allowed in storage.
    for (auto& e : fs::directory_iterator(storage))
        EXPECT_EQ(e.path().filename().string() + "/", content::swfPathString);
    EXPECT_FALSE(fs::exists(root() / std::string(content::workFolder)));
    // A root not yet made gives an empty list, so untouched storage passes.
    for (const std::string& f : listTree(root())) {
        EXPECT_FALSE(f.ends_with(".zip") || f.ends_with(".part")) << f;
    }
    if (fs::exists(root() / "Old_Purchase")) {
        EXPECT_EQ(readAll(root() / "Old_Purchase" / "SWF" / "Old.movie"), movieBytes());
        EXPECT_EQ(readAll(root() / "DownloadSounds" / "old_Tovian.mp3"), "old voice");
    }
    EXPECT_FALSE(panel()) << "the child is left under the panel";
    EXPECT_FALSE(doc->busy());
}

}  // namespace rz::test
