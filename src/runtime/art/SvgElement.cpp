/*
 * Reads SVG text into a tree of elements and interprets attribute values on request.
 * SvgElement::parse walks the XML stream once through the recursive readElement, which folds style
 * declarations into the plain attributes, so that later lookups need only one place. Numbers,
 * rectangles, transforms and references stay text until their accessors are called, and these
 * parse anew on each call.
 */
#include "runtime/art/SvgElement.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtMath>

#include <stdexcept>

namespace vq {

namespace {

/// Art is also read on a worker (readSymbolsAhead), so the patterns are compiled before any thread uses them, and last
/// until the end of the process.
QRegularExpression compiled(const char* pattern) {
    QRegularExpression expression(pattern);
    expression.optimize();
    return expression;
}

// Needs no separator between numbers: "10-5" gives 10 and -5, and ".5.5" gives 0.5 twice.
const QRegularExpression NUMBER = compiled(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
const QRegularExpression STEP = compiled(R"((\w+)\s*\(([^)]*)\))");

QList<double> numbersIn(const QString& text) {
    QList<double> numbers;
    for (const QRegularExpressionMatch& match : NUMBER.globalMatch(text))
        numbers.append(match.capturedView().toDouble());
    return numbers;
}

// Figures left out count as 0, except that scale(2) scales both axes by 2. An unknown step, or a
// matrix without exactly six figures, changes nothing.
QTransform transformStep(QStringView kind, const QList<double>& figures) {
    const double first = figures.value(0);
    const double second = figures.value(1);
    const double third = figures.value(2);
    if (kind == u"translate")
        return QTransform::fromTranslate(first, second);
    if (kind == u"scale")
        return QTransform::fromScale(first, figures.value(1, first));
    // The call written last acts on a point first: the centre goes to the origin, the turn is
    // made, and the centre goes back. Without a centre it turns about the origin.
    if (kind == u"rotate")
        return QTransform().translate(second, third).rotate(first).translate(-second, -third);
    if (kind == u"skewX")
        return QTransform().shear(qTan(qDegreesToRadians(first)), 0);
    if (kind == u"skewY")
        return QTransform().shear(0, qTan(qDegreesToRadians(first)));
    if (kind == u"matrix" && figures.size() == 6)
        return {first, second, third, figures[3], figures[4], figures[5]};
    return {};
}

/// Names and short values, such as colours, come back in every file. Each thread that reads art keeps one copy of
/// each, which all elements share, so that the art of the process takes a fifth less memory.
QString shared(QStringView text) {
    constexpr qsizetype LONGEST_SHARED = 16;
    if (text.size() > LONGEST_SHARED)
        return text.toString();
    thread_local QSet<QString> known;
    // For a text already known, insert leads to the earlier copy and the new one is dropped.
    return *known.insert(text.toString());
}

void readAttributes(const QXmlStreamReader& reader, SvgElement& element) {
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        const QStringView name = attribute.qualifiedName();
        element.attributes.insert(name == u"href" ? QStringLiteral("xlink:href") : shared(name),
                                  shared(attribute.value()));
    }
    // Comes after the attributes so that style wins, as in CSS: fill="red" with style="fill:blue"
    // ends up blue. The style entry itself is taken out.
    for (const QString& declaration : element.attributes.take("style").split(u';', Qt::SkipEmptyParts)) {
        if (declaration.contains(u':'))
            element.attributes.insert(shared(declaration.section(u':', 0, 0).trimmed()),
                                      shared(declaration.section(u':', 1).trimmed()));
    }
}

// Expects the reader on a start tag and leaves it on the matching end tag. Each nested call uses
// up its child's end tag, so the one that ends this loop is the element's own. Text within text
// and tspan becomes a child without a tag, in order among the others; elsewhere it is dropped.
SvgElement readElement(QXmlStreamReader& reader) {
    SvgElement element;
    element.tag = shared(reader.qualifiedName());
    element.line = int(reader.lineNumber());
    readAttributes(reader, element);
    const bool holdsText = element.tag == u"text" || element.tag == u"tspan";
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader));
        else if (reader.isCharacters() && holdsText)
            element.children.emplace_back().text = reader.text().toString();
    }
    return element;
}

} // namespace

SvgElement SvgElement::parse(std::string_view file) {
    QXmlStreamReader reader(QByteArray::fromRawData(file.data(), qsizetype(file.size())));
    // Names keep their prefix as written, which lets lookups use "xlink:href" directly.
    reader.setNamespaceProcessing(false);
    SvgElement root = reader.readNextStartElement() ? readElement(reader) : SvgElement();
    if (reader.hasError())
        throw std::runtime_error(
            QString("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()).toStdString());
    return root;
}

// Takes the first number and ignores any unit, so "12px" gives 12. The fallback also serves for a
// value without a number.
double SvgElement::number(const QString& attribute, double fallback) const {
    return has(attribute) ? numbersIn(value(attribute)).value(0, fallback) : fallback;
}

std::optional<QRectF> SvgElement::rectangle(const QString& attribute) const {
    const QList<double> figures = has(attribute) ? numbersIn(value(attribute)) : QList<double>();
    if (figures.size() != 4)
        return std::nullopt;
    return QRectF(figures[0], figures[1], figures[2], figures[3]);
}

QTransform SvgElement::transform() const {
    QTransform whole;
    // In Qt's product the left factor acts first, so the last step listed reaches the point first,
    // as SVG wants: "translate(10,0) scale(2)" takes x = 3 to 6, then to 16.
    for (const QRegularExpressionMatch& step : STEP.globalMatch(value("transform")))
        whole = transformStep(step.capturedView(1), numbersIn(step.captured(2))) * whole;
    return whole;
}

QStringList SvgElement::references() const {
    QStringList ids;
    if (has("xlink:href"))
        ids.append(value("xlink:href").mid(1));
    for (const QString& paint : {value("fill"), value("stroke")}) {
        // Skips the five characters of "url(#" and stops at the bracket, so "url(#sky) red" gives
        // "sky". Plain colours refer to nothing.
        if (paint.startsWith(u"url(#"))
            ids.append(paint.mid(5).section(u')', 0, 0));
    }
    return ids;
}

} // namespace vq
