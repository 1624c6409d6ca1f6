#pragma once

#include "core/bridges/IRating.h"

namespace vq {

/// The rate-this-app prompt over the device's extension. Where that is not supported, each call only logs a line.
class RatingAndroid : public IRating {
public:
    RatingAndroid();

    void launch() override;
    void incrementEventCounter() override;
    void showRatingDialog() override;
    void resetRatingPrompt() override;

private:
    void logNotice(const char* type, const char* line);
};

} // namespace vq
