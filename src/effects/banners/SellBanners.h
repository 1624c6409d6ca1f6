#pragma once

#include "runtime/art/MovieClip.h"

/// The banners that the sell form shows as a position's gain or loss grows. Each is centred on its origin, loops, and
/// reads well when it is stopped on frame 50.
namespace vq {

/// A form whose sell button a loss banner can light. The form holds the container that holds the banner.
class IGlowHost {
public:
    /// 0 is off; 1 to 3 are ever stronger.
    virtual void setGlow(int level) = 0;

protected:
    ~IGlowHost() = default;
};

class WayToGoMc : public MovieClip {
public:
    WayToGoMc() : MovieClip("WayToGoMc") {}
};

class BullishMc : public MovieClip {
public:
    BullishMc() : MovieClip("BullishMc") {}
};

class SuperTradeMc : public MovieClip {
public:
    SuperTradeMc();
};

/// Flashes its text and the form's sell button twice, and then keeps the button glowing for the rest of the pass.
class LossBanner : public MovieClip {
protected:
    LossBanner(std::string_view symbolName, int glowLevel);

private:
    void lightForm(int level);
};

class LookOutMc : public LossBanner {
public:
    LookOutMc() : LossBanner("LookOutMc", 1) {}
};

class BearTimeMc : public LossBanner {
public:
    BearTimeMc() : LossBanner("BearTimeMc", 2) {}
};

class WatchOutMc : public LossBanner {
public:
    WatchOutMc() : LossBanner("WatchOutMc", 3) {}
};

} // namespace vq
