#include "rendering/Renderer.h"

#include "base/Log.h"
#include "rendering/Decoders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <thread>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 surface;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position / surface * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias picks the sharper of the two nearest mipmaps.
constexpr const char* kPictureShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv, -0.5) * color; })";

constexpr const char* kFillShader = R"(#version 300 es
precision mediump float;
flat in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

GLuint linkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(static_cast<GLenum>(stage));
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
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
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

int toPixel(float value) { return static_cast<int>(std::lround(value)); }

Image readPixels(PixelSize size) {
    const auto rowBytes = static_cast<std::ptrdiff_t>(size.width) * 4;
    Image image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * size.height))};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int row = 0; row < size.height / 2; ++row) { // OpenGL's rows run upwards.
        const auto upper = image.pixels.begin() + row * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, image.pixels.end() - (row + 1) * rowBytes);
    }
    return image;
}

// In pixels. A frame that brings fewer new ones waits for them; one that brings more is held while they are
// decoded, and then uploads about this many a frame, or half a window of a large one, whose pictures are denser.
constexpr long kDecodedAtOnce = 1L << 17;
constexpr long kUploadedPerFrame = 1L << 19;
constexpr int kMostHeldFrames = 30; // Half a second: after that, the frame waits for whatever it still lacks.

long pixelCount(const Texture& texture) {
    return static_cast<long>(texture.pixelSize().width) * texture.pixelSize().height;
}

int decoderThreads() {
    constexpr int kMost = 7; // And the main thread, when it waits.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMost);
}

} // namespace

Rect fitInside(Size design, Size window) {
    const Size shown = design * std::min(window.width / design.width, window.height / design.height);
    return {window.centre() - shown.centre(), shown};
}

Renderer::Renderer()
    : pictureProgram_(linkProgram(kPictureShader)), fillProgram_(linkProgram(kFillShader)),
      decoders_(std::make_shared<Decoders>(decoderThreads())) {
    using Vertex = DrawList::Vertex;
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Corner, position));
    describeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Corner, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteProgram(pictureProgram_);
    glDeleteProgram(fillProgram_);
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
        part = part.intersection(toWorld.inverse().apply(clip_));
    }
    double left = double{frame.rect.x} + part.x;
    double bottom = double{frame.rect.y} + frame.rect.height - part.y;
    if (frame.texture->repeat() == Texture::Repeat::Across) {
        left = std::fmod(left, picture.width);
    } else if (repeats) {
        bottom = std::fmod(bottom, picture.height);
    }
    const Rect uv{left / picture.width, bottom / picture.height, part.width / picture.width,
                  -part.height / picture.height};
    drawRect(frame.texture, toWorld, part, uv, tint);
}

void Renderer::drawRect(Texture* texture, const Affine& toWorld, const Rect& rect, const Rect& uv, Tint tint) {
    const Rect box = toWorld.apply(rect);
    if (!rect.isEmpty() && !box.isEmpty() && box.intersects(clip_)) {
        add(texture, toWorld, cornersOf(rect, uv), tint, toWorld.b == 0 && toWorld.c == 0);
    }
}

void Renderer::drawTriangles(Texture* texture, const Affine& toWorld, std::span<const Corner> corners, Tint tint) {
    add(texture, toWorld, corners, tint, false);
}

void Renderer::add(Texture* texture, const Affine& toWorld, std::span<const Corner> corners, Tint tint, bool upright) {
    list_.add({texture, tint, toPixels_.apply(clip_), globalZOrder_}, toPixels_ * toWorld, corners, upright);
}

// Passes

void Renderer::setArea(Size design, PixelSize window) {
    design_ = design;
    window_ = window;
}

Renderer::Frame Renderer::renderToWindow(const Paint& paint, bool mayHold, bool maySkip) {
    const Frame frame = renderPass(window_, fitInside(design_, {window_.width, window_.height}), Backdrop::Black, paint,
                                   mayHold && hasDrawnWindow_ && heldFrames_ < kMostHeldFrames, &lastFrame_, maySkip);
    heldFrames_ = frame == Frame::Held ? heldFrames_ + 1 : 0;
    hasDrawnWindow_ = hasDrawnWindow_ || frame == Frame::Drawn;
    return frame;
}

Texture* Renderer::renderToTexture(const Paint& paint) {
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
    texture->upload(*decoders_);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->handle(), 0);

    renderPass(size, {0, 0, size.width, size.height}, Backdrop::Transparent, paint, false);
    if (readBack) {
        *readBack = readPixels(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texture;
}

bool Renderer::load(const std::vector<DrawList::NewTexture>& textures, bool mayHold) {
    using State = Texture::State;
    // What a held frame waits for is never waited for: it may be the greater part of a screen.
    const bool loading = std::ranges::any_of(textures, [](const auto& wanted) {
        return wanted.texture->state() == State::Decoding || wanted.texture->state() == State::Uploading;
    });
    for (const auto& [texture, pixelsPerUnit, shrunk] : textures) {
        texture->startDecoding(*decoders_, pixelsPerUnit, shrunk);
    }
    const long pixels = std::transform_reduce(textures.begin(), textures.end(), 0L, std::plus{},
                                              [](const auto& wanted) { return pixelCount(*wanted.texture); });
    if (!mayHold || (!loading && pixels <= kDecodedAtOnce)) {
        for (const auto& wanted : textures) {
            wanted.texture->upload(*decoders_);
        }
        return true;
    }
    long uploadable = std::max(kUploadedPerFrame, static_cast<long>(window_.width) * window_.height / 2);
    for (const auto& wanted : textures) {
        if (uploadable > 0 && wanted.texture->takeDecoded(*decoders_)) {
            uploadable -= wanted.texture->uploadRows(uploadable);
        }
    }
    return std::ranges::none_of(textures, [](const auto& wanted) {
        return wanted.texture->state() != State::OnGpu && wanted.texture->state() != State::Missing;
    });
}

Renderer::Frame Renderer::renderPass(PixelSize surface, const Rect& viewport, Backdrop backdrop, const Paint& paint,
                                     bool mayHold, Fingerprint* last, bool maySkip) {
    toPixels_ = {viewport.width / design_.width, 0, 0, viewport.height / design_.height, viewport.x, viewport.y};
    clip_ = {Vec2{}, design_};
    globalZOrder_ = 0;
    list_.clear();
    paint();
    if (!load(list_.texturesToUpload(toPixels_.a), mayHold)) {
        return Frame::Held;
    }
    const Rect whole{0, 0, static_cast<float>(surface.width), static_cast<float>(surface.height)};
    list_.build(backdrop == Backdrop::Black ? std::optional(whole) : std::nullopt);
    for (const DrawList::Batch& batch : list_.batches()) {
        if (batch.state.shrunk) {
            batch.state.texture->addMipmaps(*decoders_); // Mipmaps that arrive change the frame.
        }
    }
    if (maySkip && last && *last == fingerprint(surface)) {
        return Frame::Unchanged;
    }

    glViewport(0, 0, surface.width, surface.height);
    if (!list_.covers(whole)) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, backdrop == Backdrop::Black ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const auto vertices = std::as_bytes(std::span(list_.vertices()));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list_.batches()) {
        submit(batch, surface);
    }
    if (last) {
        *last = fingerprint(surface); // After binding, which may have made mipmaps.
    }
    return Frame::Drawn;
}

Renderer::Fingerprint Renderer::fingerprint(PixelSize surface) const {
    Fingerprint print{surface, list_.vertices(), list_.batches(), {}};
    print.versions.reserve(print.batches.size());
    for (const DrawList::Batch& batch : print.batches) {
        print.versions.push_back(batch.state.texture ? batch.state.texture->version() : 0);
    }
    return print;
}

bool Renderer::Fingerprint::operator==(const Fingerprint& other) const {
    // A texture's address may be taken by a new one: its version tells them apart.
    return surface == other.surface && versions == other.versions && batches == other.batches &&
           vertices == other.vertices;
}

void Renderer::submit(const DrawList::Batch& batch, PixelSize surface) const {
    const auto& [texture, clip, blended, shrunk] = batch.state;
    const GLuint program = texture ? pictureProgram_ : fillProgram_;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "surface"), static_cast<float>(surface.width),
                static_cast<float>(surface.height));
    glScissor(toPixel(clip.x), toPixel(clip.y), toPixel(clip.right()) - toPixel(clip.x),
              toPixel(clip.top()) - toPixel(clip.y));
    blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    if (texture) {
        texture->bind(shrunk);
    }
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

} // namespace engine
