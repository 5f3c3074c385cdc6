#pragma once

// The download panel `MainProcBar` as library art of the main movie. The main movie's builder
// calls this once; the symbol is exported by name and made by code when a download starts.
//
// Its origin is the bottom centre of the screen area it covers (the code places it at x = W / 2,
// y = H). Frame 1 is the progress look, frame 2 the no-connection alert.

namespace rz::build {
class MovieBuilder;
}

namespace rz::content {

void addDownloadPanelArt(build::MovieBuilder& mb);

}  // namespace rz::content
