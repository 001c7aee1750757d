/*
 * Collects textured triangles into batches while a paint callback runs, then sends them to OpenGL
 * in one pass. The draw calls transform, cull and tint on the CPU; renderPass() sorts the batches,
 * uploads textures not seen before, and submits. The window and offscreen targets share that pass
 * and differ in framebuffer, viewport and clear colour. Vertices, batches, clip and z order are
 * reset at the start of a pass, so drawing has an effect only from within the paint callback.
 */
#include "rendering/Renderer.h"

#include "base/Log.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace engine {
namespace {

// Positions arrive in design units with the origin at the bottom left. The last line maps 0 to -1
// and the full design size to 1, so on a design 320 wide an x of 160 becomes 0, the middle.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 design;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position / design * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps to the sharper mipmap until a picture is drawn at under half its size.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv, -0.5) * color; })";

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(static_cast<GLenum>(stage));
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // A shader that is attached is only marked for deletion here; OpenGL frees it together
        // with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        reportProblem("The graphics driver refused the sprite shader");
    }
    return program;
}

void describeAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

int toPixel(float value) { return static_cast<int>(std::lround(value)); }

Image readPixels(PixelSize size) {
    const auto rowBytes = static_cast<std::ptrdiff_t>(size.width) * 4;
    Image image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * size.height))};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Swapping stops at the middle: of 5 rows, 0 and 4 then 1 and 3 change places, and row 2
    // stays.
    for (int row = 0; row < size.height / 2; ++row) { // OpenGL's rows run upwards.
        const auto upper = image.pixels.begin() + row * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, image.pixels.end() - (row + 1) * rowBytes);
    }
    return image;
}

void clearTo(float alpha) {
    // glClear respects the scissor box, so one left over from an earlier pass would leave the rest
    // of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

// The smaller ratio wins, so the whole design shows, with bars on the other axis. A design of 100
// by 200 in a window of 300 by 400 is scaled by 2 to 200 by 400 and placed at x 50, y 0.
Rect fitInside(Size design, Size window) {
    const Size shown = design * std::min(window.width / design.width, window.height / design.height);
    return {window.centre() - shown.centre(), shown};
}

Renderer::Renderer()
    : white_(create<Texture>(Image{{1, 1}, {255, 255, 255, 255}}, Size{1, 1})), program_(linkProgram()) {
    glUseProgram(program_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The offsets are taken within Corner but used within Vertex, which holds only while the
    // corner is Vertex's first member.
    describeAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Corner, position));
    describeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Corner, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // The source factor is one because colours are already multiplied by their alpha, as
    // drawTriangles() does with the tint.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteProgram(program_);
}

// Collecting

void Renderer::drawFrame(const SpriteFrame& frame, const Affine& toWorld, Tint tint) {
    if (!frame.texture) {
        return;
    }
    const Size picture = frame.texture->size();
    const bool repeats = frame.texture->repeat() != Texture::Repeat::None;

    // Of a strip millions of units long, draw only what is in sight: small numbers keep it sharp.
    Rect part{Vec2{}, frame.rect.size()};
    if (repeats) {
        // The clip is carried back into the frame's own space, since part is measured there.
        part = part.intersection(toWorld.inverse().apply(clip_));
    }
    // Worked out in double, because a float millions of units along has too few digits left for a
    // fraction of a pixel.
    double left = double{frame.rect.x} + part.x;
    // The frame counts down from the picture's top while part counts up from the frame's bottom. A
    // frame at y 10 with height 40 therefore starts at 50, and the negative height in uv leads
    // back up to 10.
    double bottom = double{frame.rect.y} + frame.rect.height - part.y;
    if (frame.texture->repeat() == Texture::Repeat::Across) {
        // Dropping whole repeats does not change what is sampled. In a picture 256 wide, 1000
        // becomes 232.
        left = std::fmod(left, picture.width);
    } else if (repeats) {
        bottom = std::fmod(bottom, picture.height);
    }
    const Rect uv{left / picture.width, bottom / picture.height, part.width / picture.width,
                  -part.height / picture.height};
    drawRect(frame.texture, toWorld, part, uv, tint);
}

void Renderer::drawRect(Texture* texture, const Affine& toWorld, const Rect& rect, const Rect& uv, Tint tint) {
    if (rect.isEmpty() || !toWorld.apply(rect).intersects(clip_)) {
        return;
    }
    const Corner bottomLeft{{rect.x, rect.y}, {uv.x, uv.y}};
    const Corner bottomRight{{rect.right(), rect.y}, {uv.right(), uv.y}};
    const Corner topLeft{{rect.x, rect.top()}, {uv.x, uv.top()}};
    const Corner topRight{{rect.right(), rect.top()}, {uv.right(), uv.top()}};
    drawTriangles(texture, toWorld, std::array{bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight}, tint);
}

void Renderer::drawTriangles(Texture* texture, const Affine& toWorld, std::span<const Corner> corners, Tint tint) {
    // The batch's first vertex is the current end of vertices_, so this must be built before the
    // corners are added.
    const Batch next{texture ? texture : white_.get(),   clip_, globalZOrder_, tint.opacity < kOpaque,
                     static_cast<int>(vertices_.size()), 0};
    // Only the latest batch is a candidate for merging; joining an earlier one would move these
    // triangles beneath what was drawn in between.
    if (batches_.empty() || batches_.back().texture != next.texture || batches_.back().clip != next.clip ||
        batches_.back().globalZOrder != next.globalZOrder) {
        batches_.push_back(next);
    }
    // One translucent piece makes the whole batch blend.
    batches_.back().translucent |= next.translucent;
    batches_.back().count += static_cast<int>(corners.size());

    const Color color = (tint * Tint{{tint.opacity, tint.opacity, tint.opacity}}).color;
    for (const Corner& corner : corners) {
        vertices_.push_back(
            {{toWorld.apply(corner.position), corner.uv}, {color.red, color.green, color.blue, tint.opacity}});
    }
}

// Passes

void Renderer::setArea(Size design, PixelSize window) {
    design_ = design;
    window_ = window;
}

void Renderer::renderToWindow(const Paint& paint) {
    clearTo(1);
    renderPass(fitInside(design_, {window_.width, window_.height}), paint);
}

Texture* Renderer::renderToTexture(const Paint& paint) {
    // Sized like the design's area in the window, so the texture has as many pixels as the same
    // scene would fill there.
    const Rect viewport = fitInside(design_, {window_.width, window_.height});
    return renderOffscreen({toPixel(viewport.width), toPixel(viewport.height)}, paint, nullptr);
}

Image Renderer::renderToImage(PixelSize size, const Paint& paint) {
    Image image;
    renderOffscreen(size, paint, &image);
    return image;
}

Image Renderer::readWindow() const { return readPixels(window_); }

void Renderer::finish() const { glFinish(); }

bool Renderer::hasExtension(std::string_view name) const {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

Texture* Renderer::renderOffscreen(PixelSize size, const Paint& paint, Image* readBack) {
    auto* texture = create<Texture>(Image{size, {}}, design_);
    // Uploaded at once, as the framebuffer needs the texture's handle; without pixels this just
    // reserves storage.
    texture->upload();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->handle(), 0);

    // Cleared to transparent, where the window is cleared to opaque black, so unpainted areas let
    // the background through later.
    clearTo(0);
    renderPass({0, 0, size.width, size.height}, paint);
    // Must happen while the framebuffer is still bound, since glReadPixels reads from the bound
    // one.
    if (readBack) {
        *readBack = readPixels(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texture;
}

void Renderer::renderPass(const Rect& viewport, const Paint& paint) {
    vertices_.clear();
    batches_.clear();
    clip_ = {Vec2{}, design_};
    globalZOrder_ = 0;
    paint();
    // Batches refer to their vertices by index, so they can be reordered without moving any
    // vertex. The stable sort keeps painting order among equal z orders.
    std::ranges::stable_sort(batches_, {}, &Batch::globalZOrder);
    uploadNewTextures();

    glViewport(toPixel(viewport.x), toPixel(viewport.y), toPixel(viewport.width), toPixel(viewport.height));
    glUniform2f(glGetUniformLocation(program_, "design"), design_.width, design_.height);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    drawCalls_ = 0;
    for (const Batch& batch : batches_) {
        submit(batch, viewport);
    }
}

/// A new screen brings dozens of pictures at once, so they are decoded side by side.
void Renderer::uploadNewTextures() {
    std::vector<Texture*> fresh;
    for (const Batch& batch : batches_) {
        // A texture used by several batches is listed once; otherwise two threads could decode the
        // same one.
        if (!batch.texture->isUploaded() && std::ranges::find(fresh, batch.texture) == fresh.end()) {
            fresh.push_back(batch.texture);
        }
    }
    std::atomic<std::size_t> next = 0;
    const auto decodeRest = [&] {
        // The atomic counter gives each index to a single thread, and a thread that finishes early
        // takes the next picture.
        for (std::size_t i = next++; i < fresh.size(); i = next++) {
            fresh[i]->decode();
        }
    };
    {
        constexpr std::size_t kMostThreads = 4;
        std::vector<std::jthread> workers;
        // The calling thread decodes too, so 10 pictures start 3 workers, and a single picture or
        // none starts no thread. The workers are joined when this block ends, before the uploads
        // begin.
        while (workers.size() + 1 < std::min(fresh.size(), kMostThreads)) {
            workers.emplace_back(decodeRest);
        }
        decodeRest();
    }
    // Uploading stays on this thread, because an OpenGL context is current on one thread at a
    // time.
    for (Texture* texture : fresh) {
        texture->upload();
    }
}

void Renderer::submit(const Batch& batch, const Rect& viewport) {
    // A texture whose picture could not be loaded has no handle and is skipped.
    if (batch.texture->handle() == 0) {
        return;
    }
    const Affine toPixels{viewport.width / design_.width,   0,          0,
                          viewport.height / design_.height, viewport.x, viewport.y};
    // glScissor wants pixels of the target. With a viewport of 200 by 400 at x 50 for a design of
    // 100 by 200, a clip at 10, 20 sized 30 by 40 becomes 70, 40 sized 60 by 80.
    const Rect scissor = toPixels.apply(batch.clip);
    glScissor(toPixel(scissor.x), toPixel(scissor.y), toPixel(scissor.width), toPixel(scissor.height));
    if (batch.translucent || !batch.texture->isOpaque()) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    batch.texture->bind();
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    ++drawCalls_;
}

} // namespace engine
