#pragma once
// Bilinear scaling of an opaque 32-bit picture, built to show the frame
// buffer in a window every frame. It samples where pixman's bilinear filter
// does, with the edge pixels padded outward (never blended with the outside),
// though a slight enlargement is weighed by area instead (see coverTaps);
// but in two cheap passes: each source row is scaled across once, and each
// output row is a blend of two such rows. Any rectangle of the output can be
// drawn alone, so a present can redo just what changed.
#include <cstdint>
#include <vector>

namespace eng {

// A rectangle in whole pixels, origin top left.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelBox&) const = default;
};

class BilinearScaler {
 public:
  // Sets up the weights for srcW x srcH into dstW x dstH (kept while the
  // sizes stay the same). Sizes must be positive.
  void setSizes(int srcW, int srcH, int dstW, int dstH);

  // Writes the pixels of `part` (output coordinates, clipped to the output)
  // of the scaled picture. `dst` points at output pixel (0, 0); strides are
  // in pixels. Channels are blended alike, whatever their order.
  void scale(const uint32_t* src, int srcStride, uint32_t* dst, int dstStride, PixelBox part);

  // The output pixels that a change inside source rectangle `changed` can
  // reach, with the filter's reach included.
  PixelBox reach(PixelBox changed) const;

  int srcWidth() const { return srcW_; }
  int srcHeight() const { return srcH_; }
  int dstWidth() const { return dstW_; }
  int dstHeight() const { return dstH_; }

 private:
  // Which two source pixels an output pixel blends, and how much of each
  // (the two weights add up to 128).
  struct Tap {
    int first = 0, second = 0;
    uint16_t w0 = 128, w1 = 0;
  };
  static std::vector<Tap> taps(int from, int to);
  // A slight enlargement (what is left once the frame is composed at the
  // window's scale, at most a quarter more) weighs the source pixels by how
  // much of the output pixel each covers: an edge stays one output pixel
  // soft, where the bilinear filter would spread it over two or three.
  static std::vector<Tap> coverTaps(int from, int to);
  // Source row `y` scaled across columns [x0, x1) into `out` (four 16-bit
  // channels a pixel, 7 bits of fraction).
  void scaleRow(const uint32_t* row, uint16_t* out, int x0, int x1) const;
  const uint16_t* scaledRow(const uint32_t* src, int srcStride, int y, int x0, int x1, int other);

  int srcW_ = 0, srcH_ = 0, dstW_ = 0, dstH_ = 0;
  std::vector<Tap> cols_, rows_;
  // Each column's weights laid out as the row pass multiplies them: w0 four
  // times, then w1 four times.
  std::vector<uint16_t> colWeights_;
  // The same for the byte multiply-add: w0, w1 in turn for each channel;
  // and each column's first source pixel.
  std::vector<uint8_t> byteWeights_;
  std::vector<int32_t> firsts_;
  // The two scaled rows the current output row blends, and their source rows.
  std::vector<uint16_t> ring_[2];
  int ringRow_[2] = {-1, -1};
};

}  // namespace eng
