// The yardstick: the least that any game of this kind does. One full-window picture and 120 blended 96x96 sprites
// at 640x960, in bare SDL2 and OpenGL ES. It prints each frame's milliseconds as the frame is finished.
//
//     stork_floor BACKGROUND SPRITE FRAMES

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 120;
constexpr int kSpriteSize = 96;

void addShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

// One attribute carries a whole corner: x and y in fractions of the window, then the texture
// coordinates. The vertex shader stretches 0 to 1 into -1 to 1, so 0.5 lands in the middle.
void setUpDrawing() {
    const GLuint program = glCreateProgram();
    addShader(program, GL_VERTEX_SHADER,
              "#version 300 es\n layout(location = 0) in vec4 corner; out vec2 uv;"
              "void main() { uv = corner.zw; gl_Position = vec4(corner.xy * 2.0 - 1.0, 0.0, 1.0); }");
    addShader(program, GL_FRAGMENT_SHADER,
              "#version 300 es\n precision mediump float; uniform sampler2D picture; in vec2 uv; out vec4 pixel;"
              "void main() { pixel = texture(picture, uv); }");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    // The picture's colour is added as it stands, and what lies beneath is scaled by one minus
    // alpha: at alpha 0.25, three quarters of it remain.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GLuint loadTexture(const char* path) {
    SDL_Surface* file = IMG_Load(path);
    // The conversion gives four bytes per pixel in the order red, green, blue, alpha, which is
    // what the upload below declares, whatever the file held.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(file);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->w, pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels);
    // The upload has copied the pixels, so the surface can go.
    SDL_FreeSurface(pixels);
    // The minifying filter below reads the smaller levels, so they have to be made.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return texture;
}

// Appends two triangles, six corners of four floats. The last float is turned over because a
// picture's first row is its top, while y grows upwards here. A 96-unit square at (320, 480) runs
// from (0.5, 0.5) with texture (0, 1) to (0.65, 0.6) with texture (1, 0).
void addQuad(std::vector<float>& corners, int x, int y, int width, int height) {
    for (const auto& [across, up] : {std::pair{0.0F, 0.0F}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
        corners.insert(corners.end(), {(x + across * width) / kWidth, (y + up * height) / kHeight, across, 1 - up});
    }
}

} // namespace

int main(int argc, char** argv) {
    // The driver is chosen when SDL starts its video, so the hint has to come before SDL_Init.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The count of arguments is tested first, so a wrong call ends without opening a window.
    if (argc != 4 || !SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL))) {
        return 1;
    }
    setUpDrawing();
    const GLuint background = loadTexture(argv[1]);
    const GLuint sprite = loadTexture(argv[2]);

    for (int frame = 0; frame < std::stoi(argv[3]); ++frame) {
        // The clock also covers the building of the corners, not just the drawing.
        const auto start = std::chrono::steady_clock::now();
        std::vector<float> corners;
        addQuad(corners, 0, 0, kWidth, kHeight);
        for (int i = 0; i < kSprites; ++i) {
            // Each sprite moves one unit to the right per frame and starts again at the left after
            // 543. In frame 0 sprite 3 is at 591 % 544 = 47 across and 993 % 864 = 129 up.
            addQuad(corners, (i * 197 + frame) % (kWidth - kSpriteSize), i * 331 % (kHeight - kSpriteSize), kSpriteSize,
                    kSpriteSize);
        }
        // With no buffer bound, OpenGL reads straight from the vector. It must therefore stay
        // alive and unchanged until both draws are made, and the pointer is set anew for each
        // frame's vector.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
        glClear(GL_COLOR_BUFFER_BIT);
        glBindTexture(GL_TEXTURE_2D, background);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glBindTexture(GL_TEXTURE_2D, sprite);
        // The first six corners are the background's, so the sprites start at 6 and take 720.
        glDrawArrays(GL_TRIANGLES, 6, 6 * kSprites);
        // Drawing commands may only be queued at this point. Waiting for them to finish brings
        // their cost into the measured time.
        glFinish();
        std::printf("%f\n",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::fflush(stdout);
    }
}
