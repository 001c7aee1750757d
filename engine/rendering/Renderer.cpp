/*
 * Collects the shapes that a paint callback draws, then turns them into OpenGL ES draw calls for
 * the window or for an offscreen texture. The draw methods only append to `list_`, in pixels of
 * the surface; `renderPass` runs the callback, sees to the textures, builds batches and submits
 * them. A window pass may end early, either held while pictures are still decoding or skipped
 * because its fingerprint equals that of the last frame. Otherwise it draws the whole surface, or
 * only the boxes where the frame differs from the pixels kept from before. Passes share `list_`,
 * `clip_` and `toPixels_`, so they run one after another, with the OpenGL context current.
 */
#include "rendering/Renderer.h"

#include "base/Log.h"
#include "rendering/Decoders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <thread>

namespace engine {
namespace {

// Positions arrive in surface pixels and leave in clip space: on a surface 1920 wide, x = 960
// becomes 960 / 1920 * 2 - 1 = 0. The colour is flat, so a triangle takes it from a single vertex
// and nothing is blended between corners.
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

// Both programs share the vertex shader with its fixed attribute locations, so one vertex layout
// serves them both. A shader that does not compile makes the link fail, so the link status alone
// tells of either problem.
GLuint linkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(static_cast<GLenum>(stage));
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion here; it goes when the program does.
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

// Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
void describeAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

int toPixel(float value) { return static_cast<int>(std::lround(value)); }

// Reads from the framebuffer that is bound at the time. Four bytes a pixel always meet OpenGL's
// default row alignment of four, so the rows come without padding.
Image readPixels(PixelSize size) {
    const auto rowBytes = static_cast<std::ptrdiff_t>(size.width) * 4;
    Image image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * size.height))};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Swapping stops at half the height: of 5 rows, 0 and 4 change places, then 1 and 3, and row 2
    // stays where it is.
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

// Widened before multiplying, so that the product is not computed as an int.
long pixelCount(const Texture& texture) {
    return static_cast<long>(texture.pixelSize().width) * texture.pixelSize().height;
}

int decoderThreads() {
    constexpr int kMost = 7; // And the main thread, when it waits.
    // `hardware_concurrency` may answer 0 when it does not know; the clamp turns the resulting -1
    // into one thread.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMost);
}

/// One shape of a frame, with all that decides what it does to the pixels below it. However the shapes above it
/// cut it into pieces, it leaves them the same.
struct Placed {
    // Borrowed, like `corners`, from the vectors given to `placedShape`: a Placed is good only
    // while those stay unchanged.
    const DrawList::Shape* shape;
    std::uint64_t version;
    std::span<const Corner> corners;

    bool operator==(const Placed& other) const {
        const DrawList::Shape& one = *shape;
        const DrawList::Shape& another = *other.shape;
        // Corners are compared by value, since the two frames keep them in different vectors and
        // at different offsets.
        return one.style == another.style && one.upright == another.upright && one.darkness == another.darkness &&
               one.folded == another.folded && version == other.version && std::ranges::equal(corners, other.corners);
    }
};

Placed placedShape(const std::vector<DrawList::Shape>& shapes, const std::vector<Corner>& corners,
                   const std::vector<std::uint64_t>& versions, std::size_t i) {
    return {&shapes[i], versions[i], std::span(corners).subspan(shapes[i].first, shapes[i].count)};
}

std::vector<Placed> placedShapes(const std::vector<DrawList::Shape>& shapes, const std::vector<Corner>& corners,
                                 const std::vector<std::uint64_t>& versions) {
    std::vector<Placed> placed;
    placed.reserve(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        placed.push_back(placedShape(shapes, corners, versions, i));
    }
    return placed;
}

/// A box in window pixels, which need not be whole.
struct Box {
    float left;
    float bottom;
    float right;
    float top;

    /// Holds nothing: joined to anything, it gives that.
    static constexpr Box none() {
        // The edges are inside out, so that the first min and max against a real box take all of
        // that box's edges.
        return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    }

    float area() const { return (right - left) * (top - bottom); }
    bool isEmpty() const { return right <= left || top <= bottom; }
    Box joined(const Box& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    Box joined(Vec2 point) const { return joined({point.x, point.y, point.x, point.y}); }
    // Gives an inside-out box when the two do not meet, which `isEmpty` reports as empty.
    Box within(const Rect& rect) const {
        return {std::max(left, rect.x), std::max(bottom, rect.y), std::min(right, rect.right()),
                std::min(top, rect.top())};
    }
    /// A pixel is filled when its centre is inside: the whole pixels around the box, and one more for rounding.
    PixelBox pixelsAround() const {
        // Casting a float that an int cannot hold is undefined, so the value is clamped first. A
        // box from 10.3 to 20.2 gives the pixels 9 to 22; the box of `none` stays inside out, and
        // so empty.
        static constexpr float kFar = 1 << 24; // Beyond any window, and still a whole number as a float.
        const auto pixel = [](float value) { return static_cast<int>(std::clamp(value, -kFar, kFar)); };
        return {pixel(std::floor(left)) - 1, pixel(std::floor(bottom)) - 1, pixel(std::ceil(right)) + 1,
                pixel(std::ceil(top)) + 1};
    }
};

PixelBox overlap(const PixelBox& one, const PixelBox& other) {
    return {std::max(one.left, other.left), std::max(one.bottom, other.bottom), std::min(one.right, other.right),
            std::min(one.top, other.top)};
}

/// The window-space boxes that the shapes given to it may touch.
class Changes {
  public:
    // Corners and clip are both in window pixels here. A shape that is clipped away entirely, or
    // that has no area, can change no pixel and leaves no box.
    void add(const Placed& placed) {
        Box box = Box::none();
        for (const Corner& corner : placed.corners) {
            box = box.joined(corner.position);
        }
        box = box.within(placed.shape->style.clip);
        if (!box.isEmpty()) {
            boxes_.push_back(box);
        }
    }

    /// Each box is one more pass over the frame's batches. Two are joined while there are more than a few, and
    /// while joining them adds fewer pixels than `pixelsWorthAPass`.
    std::vector<Box> joined(float pixelsWorthAPass) && {
        // Greedy: each round weighs all pairs and joins the one that adds the least area, which is
        // negative where the two overlap much. With a limit of 64800, two boxes of 100 by 100 with
        // a gap of 50 between them become one of 250 by 100, which adds only 5000. The work grows
        // with the cube of the number of boxes, hence the limit on how many are weighed.
        constexpr std::size_t kMostBoxes = 4;
        constexpr std::size_t kMostWeighed = 64; // Beyond this, one box for all, as for a new screen.
        if (boxes_.size() > kMostWeighed) {
            Box all = boxes_.front();
            for (const Box& box : boxes_) {
                all = all.joined(box);
            }
            return {all};
        }
        while (boxes_.size() > 1) {
            std::size_t one = 0;
            std::size_t other = 1;
            float leastAdded = std::numeric_limits<float>::max();
            for (std::size_t i = 0; i < boxes_.size(); ++i) {
                for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                    const float added = boxes_[i].joined(boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
                    if (added < leastAdded) {
                        leastAdded = added;
                        one = i;
                        other = j;
                    }
                }
            }
            // Above `kMostBoxes` the cheapest pair is joined whatever it costs.
            if (boxes_.size() <= kMostBoxes && leastAdded >= pixelsWorthAPass) {
                break;
            }
            boxes_[one] = boxes_[one].joined(boxes_[other]);
            // `other` is always the greater index, so erasing it does not move the box just
            // joined.
            boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(other));
        }
        return std::move(boxes_);
    }

  private:
    std::vector<Box> boxes_;
};

/// Pairs off shapes that are the same in both frames, in the same order, and bounds the others: a pixel outside
/// their boxes meets the same shapes in the same order in both, so it comes out the same.
Changes unpaired(const std::vector<Placed>& before, const std::vector<Placed>& after) {
    // Bounds the search at each difference. A match further away is missed, which only makes the
    // changed area larger: a shape left unpaired is always added.
    constexpr std::size_t kLookAhead = 64;
    const auto nextAlike = [](const std::vector<Placed>& shapes, std::size_t from, const Placed& wanted) {
        for (std::size_t ahead = 1; ahead < kLookAhead && from + ahead < shapes.size(); ++ahead) {
            if (shapes[from + ahead] == wanted) {
                return ahead;
            }
        }
        return kLookAhead; // None.
    };
    Changes changed;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i;
            ++j;
            continue;
        }
        // From A B C to A C, the walk stops at B against C. C is found one ahead in the old frame,
        // so B alone is added as gone, and then C pairs with C.
        const std::size_t gone = nextAlike(before, i, after[j]); // Shapes that are no longer drawn.
        const std::size_t come = nextAlike(after, j, before[i]); // Or new ones.
        if (gone < kLookAhead && gone <= come) {
            for (const std::size_t end = i + gone; i < end; ++i) {
                changed.add(before[i]);
            }
        } else if (come < kLookAhead) {
            for (const std::size_t end = j + come; j < end; ++j) {
                changed.add(after[j]);
            }
        } else {
            // Neither shape turns up soon in the other frame: one has taken the other's place, and
            // both the old and the new area must be drawn again.
            changed.add(before[i++]);
            changed.add(after[j++]);
        }
    }
    // What remains on either side has no partner left.
    for (; i < before.size(); ++i) {
        changed.add(before[i]);
    }
    for (; j < after.size(); ++j) {
        changed.add(after[j]);
    }
    return changed;
}

/// The whole pixels that a batch may fill.
PixelBox reachOf(const DrawList::Batch& batch, const std::vector<DrawList::Vertex>& vertices) {
    // The clip is left out, as `submit` applies it. A batch without vertices gives an empty box,
    // and nothing is drawn for it.
    Box box = Box::none();
    for (const DrawList::Vertex& vertex : std::span(vertices).subspan(batch.first, batch.count)) {
        box = box.joined(vertex.corner.position);
    }
    return box.pixelsAround();
}

} // namespace

// The largest scale at which the whole design fits, centred: a design of 1600 by 900 in a window
// of 1920 by 1200 takes the lesser of 1.2 and 1.33, so it shows as 1920 by 1080 with bars of 60
// below and above.
Rect fitInside(Size design, Size window) {
    const Size shown = design * std::min(window.width / design.width, window.height / design.height);
    return {window.centre() - shown.centre(), shown};
}

Renderer::Renderer()
    : pictureProgram_(linkProgram(kPictureShader)), fillProgram_(linkProgram(kFillShader)),
      decoders_(std::make_shared<Decoders>(decoderThreads())) {
    using Vertex = DrawList::Vertex;
    // The attributes are tied to this buffer once. Later passes refill it through GL_ARRAY_BUFFER,
    // so it must stay bound there.
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // These two offsets are counted within Corner, so they hold only while the corner is the first
    // member of Vertex.
    describeAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Corner, position));
    describeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Corner, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // For premultiplied alpha: the source colour has been multiplied by its alpha already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
    // OpenGL ignores the name 0, so a renderer that never needed the kept texture can delete it
    // all the same.
    glDeleteFramebuffers(1, &keptFramebuffer_);
    glDeleteTextures(1, &keptTexture_);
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
        // The clip is in design units, so the inverse brings it into the frame's own. If nothing
        // is in sight, the part is empty and `drawRect` drops it.
        part = part.intersection(toWorld.inverse().apply(clip_));
    }
    double left = double{frame.rect.x} + part.x;
    // Texture rows run downwards and `part` upwards. Of a frame 100 high at y = 0, a part from 20
    // to 70 starts at row 80 and, with the negative height below, ends at row 30.
    double bottom = double{frame.rect.y} + frame.rect.height - part.y;
    if (frame.texture->repeat() == Texture::Repeat::Across) {
        // Whole repeats are taken off while the sum is still a double: with a picture 256 wide,
        // 1000000 becomes 64, so u is 0.25 rather than a large float with few digits left for the
        // fraction.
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
    // Culling is done in design units, before the change to pixels. A rectangle counts as upright
    // if its transform neither turns nor skews it; `toPixels_` only scales and moves, so it keeps
    // that true.
    if (!rect.isEmpty() && !box.isEmpty() && box.intersects(clip_)) {
        add(texture, toWorld, cornersOf(rect, uv), tint, toWorld.b == 0 && toWorld.c == 0);
    }
}

void Renderer::drawTriangles(Texture* texture, const Affine& toWorld, std::span<const Corner> corners, Tint tint) {
    add(texture, toWorld, corners, tint, false);
}

void Renderer::add(Texture* texture, const Affine& toWorld, std::span<const Corner> corners, Tint tint, bool upright) {
    // Both the clip and the corners go into the list in surface pixels; the product applies
    // `toWorld` first.
    list_.add({texture, tint, toPixels_.apply(clip_), globalZOrder_}, toPixels_ * toWorld, corners, upright);
}

// Passes

void Renderer::setArea(Size design, PixelSize window, bool keepsItsPixels) {
    design_ = design;
    window_ = window;
    // The flag decides whether the kept pixels are the window's own or those of `keptTexture_`.
    // Once it changes, `kept_` describes the wrong one of the two.
    if (std::exchange(windowKeepsPixels_, keepsItsPixels) != keepsItsPixels) {
        forgetLastFrame();
    }
}

// An empty fingerprint has a surface of 0 by 0. It equals no frame of a real window, so the next
// one is drawn, and drawn whole.
void Renderer::forgetLastFrame() {
    lastFrame_ = {};
    kept_ = {};
}

Renderer::Frame Renderer::renderToWindow(const Paint& paint, bool mayHold, bool maySkip) {
    // The first frame is never held, since the window has nothing to go on showing. Only held
    // frames in a row are counted: any other outcome sets the count back to 0.
    const Frame frame = renderPass(window_, fitInside(design_, {window_.width, window_.height}), Backdrop::Black, paint,
                                   mayHold && hasDrawnWindow_ && heldFrames_ < kMostHeldFrames, &lastFrame_, maySkip);
    heldFrames_ = frame == Frame::Held ? heldFrames_ + 1 : 0;
    hasDrawnWindow_ = hasDrawnWindow_ || frame == Frame::Drawn;
    return frame;
}

Texture* Renderer::renderToTexture(const Paint& paint) {
    // The texture gets the size of the picture without the bars around it.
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
    // Gives the texture its storage, which it must have before it can serve as a framebuffer's
    // colour attachment.
    texture->upload(*decoders_);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->handle(), 0);

    // Not held, so every picture is there when this returns. Without a fingerprint to fill, the
    // pass leaves alone what is remembered of the window.
    renderPass(size, {0, 0, size.width, size.height}, Backdrop::Transparent, paint, false);
    if (readBack) {
        *readBack = readPixels(size);
    }
    // `renderPass` draws into whatever is bound, so the window must be bound again for the next
    // one.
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
    // All are started before any is waited for, so that the threads decode them side by side.
    // `loading` had to be read first, as this changes the states.
    for (const auto& [texture, pixelsPerUnit, shrunk] : textures) {
        texture->startDecoding(*decoders_, pixelsPerUnit, shrunk);
    }
    const long pixels = std::transform_reduce(textures.begin(), textures.end(), 0L, std::plus{},
                                              [](const auto& wanted) { return pixelCount(*wanted.texture); });
    // Small and fresh needs are met at once: a picture of 256 by 256 is 65536 pixels and passes,
    // one of 512 by 512 is 262144 and holds the frame.
    if (!mayHold || (!loading && pixels <= kDecodedAtOnce)) {
        for (const auto& wanted : textures) {
            wanted.texture->upload(*decoders_);
        }
        return true;
    }
    // A window of 1920 by 1080 allows 1036800 pixels a frame; one of 1280 by 720 would allow
    // 460800, so the fixed 524288 applies.
    long uploadable = std::max(kUploadedPerFrame, static_cast<long>(window_.width) * window_.height / 2);
    for (const auto& wanted : textures) {
        if (uploadable > 0 && wanted.texture->takeDecoded(*decoders_)) {
            uploadable -= wanted.texture->uploadRows(uploadable);
        }
    }
    // A missing picture counts as settled, or it would hold frames up to the limit for nothing.
    return std::ranges::none_of(textures, [](const auto& wanted) {
        return wanted.texture->state() != State::OnGpu && wanted.texture->state() != State::Missing;
    });
}

Renderer::Frame Renderer::renderPass(PixelSize surface, const Rect& viewport, Backdrop backdrop, const Paint& paint,
                                     bool mayHold, Fingerprint* last, bool maySkip) {
    // The state of the pass under way, from which the draw methods work. Starting another pass
    // inside `paint` would wipe out what has been collected.
    toPixels_ = {viewport.width / design_.width, 0, 0, viewport.height / design_.height, viewport.x, viewport.y};
    clip_ = {Vec2{}, design_};
    globalZOrder_ = 0;
    list_.clear();
    paint();
    // Leaves before anything is drawn, so the window and the fingerprints stay as they were.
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
    if (maySkip && last) {
        takeFingerprint(now_, surface);
        if (now_ == *last) {
            return Frame::Unchanged;
        }
        // `last` tells what the window shows, `kept_` what the kept pixels show. They part when a
        // frame is drawn without `maySkip` into a window that does not keep its pixels, so the
        // changes are counted from `kept_`.
        drawKept(surface, changedPixels(now_));
        // Mipmaps made while binding change the frame: the next one draws again what showed those pictures.
        kept_ = now_;
        std::swap(*last, now_); // The next frame fills what this one leaves, as large as it needs.
        return Frame::Drawn;
    }
    if (last) {
        changed_ = {{0, 0, surface.width, surface.height}};
    }

    glViewport(0, 0, surface.width, surface.height);
    if (!list_.covers(whole)) {
        // The scissor box limits glClear too, and the last pass may have left a small one.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, backdrop == Backdrop::Black ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const auto vertices = std::as_bytes(std::span(list_.vertices()));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list_.batches()) {
        submit(batch, surface, {0, 0, surface.width, surface.height});
    }
    if (last) {
        takeFingerprint(*last, surface); // After binding, which may have made mipmaps.
        // Otherwise `kept_` goes on describing the kept texture, which this path has not touched.
        if (windowKeepsPixels_) {
            kept_ = *last;
        }
    }
    return Frame::Drawn;
}

std::vector<PixelBox> Renderer::changedPixels(const Fingerprint& now) const {
    const PixelBox whole{0, 0, now.surface.width, now.surface.height};
    // At another size no kept pixel is of use, and the texture behind them is about to be
    // allocated anew.
    if (kept_.surface != now.surface) {
        return {whole};
    }
    const auto before = placedShapes(kept_.shapes, kept_.corners, kept_.versions);
    const auto after = placedShapes(now.shapes, now.corners, now.versions);
    const float windowPixels = static_cast<float>(whole.right) * static_cast<float>(whole.top);
    std::vector<PixelBox> boxes;
    // A further pass is taken to be worth a 32nd of the window, 64800 pixels at 1920 by 1080.
    for (const Box& box : unpaired(before, after).joined(windowPixels / 32)) {
        if (const PixelBox pixels = overlap(box.pixelsAround(), whole); !pixels.isEmpty()) {
            boxes.push_back(pixels);
        }
    }
    return boxes;
}

void Renderer::drawKept(PixelSize surface, const std::vector<PixelBox>& boxes) {
    if (!windowKeepsPixels_ && keptSize_ != surface) {
        if (keptTexture_ == 0) {
            glGenTextures(1, &keptTexture_);
            glGenFramebuffers(1, &keptFramebuffer_);
        }
        glBindTexture(GL_TEXTURE_2D, keptTexture_);
        // The new storage has undefined contents. That is harmless as `changedPixels` answers the
        // whole surface when the size differs.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surface.width, surface.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, keptTexture_, 0);
        keptSize_ = surface;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, windowKeepsPixels_ ? 0 : keptFramebuffer_);
    glViewport(0, 0, surface.width, surface.height);
    glEnable(GL_SCISSOR_TEST);
    // There may be nothing to draw, as when only shapes out of sight have changed; the kept
    // texture is still copied to the window below.
    if (!boxes.empty()) {
        const Rect whole{0, 0, static_cast<float>(surface.width), static_cast<float>(surface.height)};
        const bool cleared = !list_.covers(whole);
        const auto vertices = std::as_bytes(std::span(list_.vertices()));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
        // A box is small, and most batches lie wholly outside it.
        std::vector<PixelBox> reach;
        reach.reserve(list_.batches().size());
        for (const DrawList::Batch& batch : list_.batches()) {
            reach.push_back(reachOf(batch, list_.vertices()));
        }
        // Each box is drawn whole from the back, so boxes that overlap come out as one would.
        for (const PixelBox& box : boxes) {
            if (cleared) {
                glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            for (std::size_t i = 0; i < reach.size(); ++i) {
                // Batches keep their order from back to front, which blending depends on; those
                // out of reach give an empty box and are passed over.
                submit(list_.batches()[i], surface, overlap(box, reach[i]));
            }
        }
    }
    // The scissor test would cut the copy below down to the last box.
    glDisable(GL_SCISSOR_TEST);
    if (windowKeepsPixels_) {
        changed_ = boxes;
        return;
    }
    // Only the drawing side moves to the window; the kept framebuffer stays bound for reading, as
    // the source of the copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, surface.width, surface.height, 0, 0, surface.width, surface.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    changed_ = {{0, 0, surface.width, surface.height}};
}

void Renderer::takeFingerprint(Fingerprint& print, PixelSize surface) const {
    print.surface = surface;
    // Copies, since the next pass clears the list; assigning reuses the memory that the vectors
    // hold already.
    print.shapes.assign(list_.shapes().begin(), list_.shapes().end());
    print.corners.assign(list_.corners().begin(), list_.corners().end());
    print.versions.clear();
    for (const DrawList::Shape& shape : print.shapes) {
        print.versions.push_back(shape.style.texture ? shape.style.texture->version() : 0);
    }
}

bool Renderer::Fingerprint::operator==(const Fingerprint& other) const {
    // A texture's address may be taken by a new one: its version tells them apart.
    if (surface != other.surface || versions != other.versions) {
        return false;
    }
    // There is one version for each shape, so equal versions also mean equally many shapes, and
    // the index fits both.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (placedShape(shapes, corners, versions, i) != placedShape(other.shapes, other.corners, other.versions, i)) {
            return false;
        }
    }
    return true;
}

void Renderer::submit(const DrawList::Batch& batch, PixelSize surface, const PixelBox& within) const {
    const auto& [texture, clip, blended, shrunk] = batch.state;
    // The clip is rounded to whole pixels, since a scissor box takes nothing finer.
    const PixelBox box{std::max(toPixel(clip.x), within.left), std::max(toPixel(clip.y), within.bottom),
                       std::min(toPixel(clip.right()), within.right), std::min(toPixel(clip.top()), within.top)};
    if (box.isEmpty()) {
        return;
    }
    const GLuint program = texture ? pictureProgram_ : fillProgram_;
    glUseProgram(program);
    // Uniforms belong to the program in use, so this comes after glUseProgram and is set for both
    // programs.
    glUniform2f(glGetUniformLocation(program, "surface"), static_cast<float>(surface.width),
                static_cast<float>(surface.height));
    glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
    blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    if (texture) {
        texture->bind(shrunk);
    }
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

} // namespace engine
