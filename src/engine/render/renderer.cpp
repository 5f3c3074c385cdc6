/*
 * Keeps the painter behind a pointer, so that the class's header needs no painter type, and hands
 * each draw the engine's stage, size and problem reporter.
 */
#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/render/painter.h"

namespace rz {

struct Renderer::Impl
{
    render::Painter painter;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is complete: unique_ptr needs the whole type to delete it.
Renderer::~Renderer() = default;

void Renderer::setPictureWait(double ms)
{
    impl_->painter.setPictureWait(ms);
}

Repaint Renderer::draw(Engine& engine, const Surface& target, double scale, Point offset,
                       Target kept)
{
    // The callback holds this engine by reference, so each draw sets it anew before painting.
    impl_->painter.setReporter(
        [&engine](const std::string& m) { engine.report(Problem::Kind::BadFile, m); });
    Clip stage = engine.stage();
    return impl_->painter.paint(stage.node().get(), target, scale, offset, engine.width(),
                                engine.height(), kept);
}

void Renderer::setCacheBudget(std::size_t bytes)
{
    impl_->painter.setCacheBudget(bytes);
}
std::size_t Renderer::cacheBytes() const
{
    return impl_->painter.cacheBytes();
}

}  // namespace rz
