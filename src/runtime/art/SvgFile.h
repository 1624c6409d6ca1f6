#pragma once

#include "runtime/art/SvgElement.h"

#include <QHash>

namespace vq {

/// A parsed art file, joined to the pieces of assets/art/shared/. Internal to the runtime; safe on any thread.
class SvgFile {
public:
    static constexpr std::string_view SHARED_FOLDER = "assets/art/shared/";

    /// Throws std::runtime_error when the text is not well-formed.
    explicit SvgFile(std::string_view text);
    SvgFile(const SvgFile&) = delete;

    const SvgElement& root() const { return m_root; }
    QRectF viewBox() const;

    /// The element of this id: the file's own, or else a shared one, or null.
    const SvgElement* find(const QString& id) const;

    /// A document for Qt's renderer that draws `content` in its own units, with just the definitions that it uses.
    QByteArray documentFor(const SvgElement& content) const;

private:
    const SvgElement* findOwn(const QString& id) const { return m_elementsById.value(id); }

    SvgElement m_root;
    QHash<QString, const SvgElement*> m_elementsById;
};

/// Whether children take this attribute from their parent.
bool isInheritedAttribute(const QString& name);

} // namespace vq
