#pragma once

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>
#include <string_view>
#include <vector>

namespace vq {

/// One element of an SVG file, or (without a tag) a piece of text within one. Internal to the runtime.
struct SvgElement {
    QString tag;
    QMap<QString, QString> attributes;
    std::vector<SvgElement> children;
    QString text;
    int line = 0;

    /// Throws std::runtime_error when the file is not well-formed. A `style` is read into attributes.
    static SvgElement parse(std::string_view file);

    bool has(const QString& attribute) const { return attributes.contains(attribute); }
    QString value(const QString& attribute) const { return attributes.value(attribute); }
    double number(const QString& attribute, double fallback = 0) const;
    /// An attribute of the form "x y width height".
    std::optional<QRectF> rectangle(const QString& attribute) const;
    QTransform transform() const;
    /// The ids that this element itself refers to.
    QStringList references() const;

    /// Visits this element and all within it.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        if (!tag.isEmpty())
            visit(*this);
        for (const SvgElement& child : children)
            child.forEach(visit);
    }
};

} // namespace vq
