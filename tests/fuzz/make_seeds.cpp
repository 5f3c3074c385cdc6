// Writes a few small, valid movies as the fuzzer's starting corpus.

#include <filesystem>
#include <fstream>

#include "movie/builder.h"

using namespace rz::build;

int main(int argc, char** argv)
{
    // The first argument names the output directory; without one, the seeds go to "seeds" under
    // the working directory.
    std::filesystem::path dir = argc > 1 ? argv[1] : "seeds";
    std::filesystem::create_directories(dir);
    auto save = [&](const char* name, const MovieBuilder& mb) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        // Binary mode keeps newline translation from altering the bytes.
        std::ofstream(dir / name, std::ios::binary) << mb.bytes();
    };
    MovieBuilder a;
    auto sq = a.shape(roundRect({0, 0, 40, 40}, 8, {200, 40, 40, 255}));
    auto kid = a.clip("kid", 6);
    kid.place(sq, "sq").key(6, At(30, 0).rotate(90), Ease::BackOut);
    kid.label(3, "mid").stopAt(6);
    auto root = a.clip("", 12);
    // The child spans frames 1 to 8 of 12, so playing on to frame 9 also exercises its removal.
    root.place(kid, "a", At(10, 10), 1, 8).masks(1);
    root.place(a.text({.text = "Hello", .box = {0, 0, 120, 40}, .size = 30}), "txt");
    root.place(a.svg("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><circle cx='4' "
                     "cy='4' r='4'/></svg>",
                     {0, 0, 8, 8}),
               "pic", At(50, 50).tinted({0, 0, 255, 128}));
    a.setRoot(root);
    save("clips.movie", a);

    MovieBuilder b;
    auto c = b.clip("", 1);
    c.place(b.shape(ellipse({0, 0}, 10, 20, {0, 128, 0, 255})), "e");
    b.setRoot(c);
    save("one.movie", b);
    return 0;
}
