#pragma once
// The points of a string as they come one by one, kept in the byte layout of the store
// (mx_point_codec.h) at the dimensions written so far, widened when a later point writes
// more: a string of millions of points read from a GENIO block is held in the few bytes
// per point that the store keeps, not as whole points.

#include <cstddef>

#include "hosts/embedded_mx/mx_point_codec.h"
#include "hosts/embedded_mx/mx_string_data.h"

namespace lark {

class MxPointStream {
  public:
    // Appends the point with the first `numberDims` numbers and `textDims` texts it holds;
    // dimensions fewer than those of earlier points are stored as 0 and "".
    void append(const MxPoint& point, size_t numberDims, size_t textDims);
    size_t size() const { return count_; }
    size_t numberDims() const { return numberDims_; }
    size_t textDims() const { return textDims_; }
    // The blobs of the points so far; the stream is empty afterwards.
    MxPointBlobs take();

  private:
    void widen(size_t numberDims, size_t textDims);

    MxPointBlobs blobs_;
    size_t count_ = 0;
    size_t numberDims_ = 0;
    size_t textDims_ = 0;
};

}  // namespace lark
