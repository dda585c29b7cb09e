// A picture that the processor prints on a page: turned, scaled, sampled smoothly and tinted, a row at a time.
#pragma once

#include "host/drawing/painter.h"

namespace host {

class pixel_stamp final : public stamp {
public:
    pixel_stamp(bitmap& page, const bitmap& picture);

    void print(const quad& corners) const override;

private:
    bitmap& page_;
    bitmap texels_; // premultiplied, and with a margin, so that no sample needs to be checked against the edges
};

} // namespace host
