#pragma once

#include "runtime/device/RatingExtension.h"

namespace vq::standin {

/// A rating prompt that keeps its counts in local storage, and has no store page to open.
class LocalRating : public RatingExtension {
public:
    bool isSupported() const override { return true; }
    void create(const RatingPrompt& prompt) override { m_prompt = prompt; }
    void countLaunch() override;
    void countEvent() override;
    void showPrompt(const std::string& title, const std::string& message) override;
    void resetCounts() override;

private:
    void count(const char* key);
    bool isDue() const;
    void close(const char* notice);

    RatingPrompt m_prompt;
    bool m_isShowing = false;
};

} // namespace vq::standin
