#pragma once

class QTextDocument;

namespace vq {

/// Brings a parsed page of outside HTML, such as an advert, within what Qt's document layout lays out at once on the
/// game's one thread: every length, font size and spacing within a sane range, and what they add up to within a budget,
/// every font family one of the game's faces, and no letter that the game's fonts cannot draw (leaveOutUndrawable()).
/// Tells whether the page keeps within it; one that does not is left empty, since its layout cannot be stopped once it
/// has begun.
///
/// The budget bounds the page's extent, the sum of every length that can push its lines apart (Qt's layout loses its
/// precision, and never ends, once a page grows to millions of pixels), and the work of breaking its lines (Qt walks
/// each unbreakable stretch of text again for every line that it fills, and lays each table out twice).
bool boundPage(QTextDocument& page);

} // namespace vq
