/*
 * Works out where a picture draws anything and where it is fully opaque, as rectangles in
 * fractions of its size. AlphaGrid reduces the pixels to the alpha range of each cell in a single
 * pass; its two searches then look at cells only, and toFractions converts their spans. Rounding
 * to whole cells errs to the careful side: the drawn area may come out too large and the solid one
 * too small.
 */
#include "rendering/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCellSize = 8; // In pixels.

/// The least and the greatest alpha in each cell of a coarse grid over a picture.
class AlphaGrid {
  public:
    struct Cell {
        std::uint8_t least = 255;
        std::uint8_t greatest = 0;
    };
    /// The last column and row are not part of it.
    struct Span {
        int left = 0, top = 0, right = 0, bottom = 0;

        int area() const { return (right - left) * (bottom - top); }
    };

    // The counts round up: a width of 20 gives (20 + 7) / 8 = 3 columns, the last 4 pixels wide.
    explicit AlphaGrid(const Image& image)
        : size_(image.size), columns_((size_.width + kCellSize - 1) / kCellSize),
          rows_((size_.height + kCellSize - 1) / kCellSize), cells_(static_cast<std::size_t>(columns_) * rows_) {
        const std::uint8_t* pixel = image.pixels.data();
        for (int y = 0; y < size_.height; ++y) {
            for (int x = 0; x < size_.width; x += kCellSize) {
                Cell cell = at(x / kCellSize, y / kCellSize);
                // `pixel` runs on through the whole picture, so rows must follow each other
                // without padding, at four bytes a pixel with alpha last.
                for (int left = std::min(kCellSize, size_.width - x); left > 0; --left, pixel += 4) {
                    cell = {std::min(cell.least, pixel[3]), std::max(cell.greatest, pixel[3])};
                }
                at(x / kCellSize, y / kCellSize) = cell;
            }
        }
    }

    Span drawnCells() {
        // Inside out at first, so the first drawn cell sets every side. If nothing is drawn, right
        // stays 0 and toFractions gives an empty rectangle.
        Span span{columns_, rows_, 0, 0};
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                if (at(column, row).greatest > 0) {
                    span = {std::min(span.left, column), std::min(span.top, row), std::max(span.right, column + 1),
                            row + 1};
                }
            }
        }
        return span;
    }

    /// Row by row, as the largest rectangle under the skyline of the opaque cells that stand on that row.
    Span largestSolidCells() {
        Span best;
        std::vector<int> heights(columns_ + 1); // The last stays 0, and closes every rectangle.
        std::vector<int> rising;
        // Heights carry over to the next row, but `rising` must be emptied, as the closing column
        // is still on it.
        for (int row = 0; row < rows_; ++row, rising.clear()) {
            for (int column = 0; column <= columns_; ++column) {
                // Counts the opaque cells in a run upwards from this row. One pixel below 255
                // breaks the run.
                heights[column] = column < columns_ && at(column, row).least == 255 ? heights[column] + 1 : 0;
                // `rising` holds columns of strictly growing height. One that is no higher ends
                // the rectangles of those before it: for heights 2, 3, 1 the third column closes 3
                // by 1 and then 2 by 2, and the latter, with area 4, wins.
                while (!rising.empty() && heights[rising.back()] >= heights[column]) {
                    const int height = heights[rising.back()];
                    rising.pop_back();
                    const Span span{rising.empty() ? 0 : rising.back() + 1, row + 1 - height, column, row + 1};
                    best = span.area() > best.area() ? span : best;
                }
                rising.push_back(column);
            }
        }
        return best;
    }

    /// `margin` is in pixels, outwards.
    Rect toFractions(Span span, int margin) const {
        if (span.right <= span.left || span.bottom <= span.top) {
            return {};
        }
        constexpr Rect kFar = Coverage::kEverywhere;
        // Column 2 of a picture 64 wide starts at pixel 16, so a margin of 1 puts the left side at
        // 15 / 64.
        const auto fraction = [](int cell, int shift, int side) {
            return static_cast<float>(cell * kCellSize + shift) / side;
        };
        // A side on the picture's border takes the edge of kEverywhere, without a margin. This
        // also keeps a last cell that is only partly filled from being measured at its full width.
        const Vec2 from{span.left == 0 ? kFar.x : fraction(span.left, -margin, size_.width),
                        span.top == 0 ? kFar.y : fraction(span.top, -margin, size_.height)};
        const Vec2 to{span.right == columns_ ? kFar.right() : fraction(span.right, margin, size_.width),
                      span.bottom == rows_ ? kFar.top() : fraction(span.bottom, margin, size_.height)};
        return {from, Size{to.x - from.x, to.y - from.y}};
    }

  private:
    Cell& at(int column, int row) { return cells_[static_cast<std::size_t>(row) * columns_ + column]; }

    // The order matters: the counts are computed from size_, and the number of cells from the
    // counts.
    PixelSize size_;
    int columns_;
    int rows_;
    std::vector<Cell> cells_;
};

} // namespace

// Inside the picture, the drawn area grows by a pixel and the solid one shrinks by a pixel, so a
// smeared edge counts as drawn but not as solid.
Coverage Coverage::of(const Image& image) {
    AlphaGrid grid(image);
    // Filtering smears an edge by a pixel either way.
    return {grid.toFractions(grid.drawnCells(), 1), grid.toFractions(grid.largestSolidCells(), -1)};
}

} // namespace engine
