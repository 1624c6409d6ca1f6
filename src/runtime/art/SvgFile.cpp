/*
 * Indexes a parsed SVG file by id and writes parts of it as documents that stand alone.
 * Construction parses the text and then collects pointers to the elements; find searches that
 * index first and the shared files after it. documentFor hands an element to a DocumentWriter,
 * which writes the definitions that it needs and then the element itself, taking every referenced
 * id through find.
 */
#include "runtime/art/SvgFile.h"

#include "runtime/base/Resources.h"
#include "runtime/text/Faces.h"

#include <QSet>
#include <QXmlStreamWriter>

#include <list>

namespace vq {

namespace {

// Parsed at the first call; when a file is faulty the exception leaves the list unmade and the
// next call tries again. A list suits SvgFile, which can be neither copied nor moved. The SvgFile
// constructor must not come to call find, or this initialization would enter itself.
const std::list<SvgFile>& sharedFiles() {
    static const std::list<SvgFile> files = [] {
        std::list<SvgFile> parsed;
        for (const auto& path : resourcePaths(SvgFile::SHARED_FOLDER)) {
            try {
                parsed.emplace_back(resource(path));
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(std::string(path) + ", " + error.what());
            }
        }
        return parsed;
    }();
    return files;
}

// Such elements are not written where they stand, only when something refers to their id.
bool isDefinition(const SvgElement& element) {
    return element.tag == u"defs" || element.tag.endsWith(u"Gradient");
}

class DocumentWriter {
public:
    DocumentWriter(const SvgFile& file, QByteArray& document) : m_file(file), m_writer(&document) {}

    void writeDocument(const SvgElement& content) {
        m_writer.writeStartElement("svg");
        m_writer.writeAttribute("xmlns", "http://www.w3.org/2000/svg");
        m_writer.writeAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
        m_writer.writeAttribute("viewBox", "0 0 1 1");
        m_writer.writeStartElement("defs");
        defineWhatIsUsedBy(content);
        m_writer.writeEndElement();
        m_writer.writeStartElement("g");
        // The group carries the default typeface, which text inherits unless it names its own.
        writeTypeface(faceOf(font_VAG), content);
        write(content);
        // This also closes the group and the svg element, which are still open.
        m_writer.writeEndDocument();
    }

private:
    // Qt wants a definition before its first use.
    void defineWhatIsUsedBy(const SvgElement& user) {
        for (const QString& id : user.references()) {
            const SvgElement* definition = m_defined.contains(id) ? nullptr : m_file.find(id);
            if (!definition)
                continue;
            // Marked before the recursion, so that two definitions that refer to each other cannot
            // recurse forever.
            m_defined.insert(id);
            // What a definition uses goes before it: for a shape filled with a gradient, the
            // gradient is written first, then the shape.
            defineWhatIsUsedBy(*definition);
            write(*definition, id);
        }
        for (const SvgElement& child : user.children) {
            if (!isDefinition(child))
                defineWhatIsUsedBy(child);
        }
    }

    void write(const SvgElement& element, const QString& id = {}) {
        if (element.tag.isEmpty()) {
            m_writer.writeCharacters(element.text);
            return;
        }
        m_writer.writeStartElement(element.tag);
        // Only definitions keep an id, since writeAttributes drops the element's own. A piece that
        // is written both as a definition and within the content thus has its id once.
        if (!id.isEmpty())
            m_writer.writeAttribute("id", id);
        writeAttributes(element);
        for (const SvgElement& child : element.children) {
            if (!isDefinition(child))
                write(child);
        }
        m_writer.writeEndElement();
        if (element.tag == u"text")
            installFonts();
    }

    void writeAttributes(const SvgElement& element) {
        for (const auto& [name, value] : element.attributes.asKeyValueRange()) {
            const auto typeface = name == u"font-family" ? typefaceNamed(value.toStdString()) : std::nullopt;
            if (typeface)
                writeTypeface(faceOf(*typeface), element);
            else if (name != u"id")
                m_writer.writeAttribute(name, value);
        }
    }

    void writeTypeface(const Face& face, const SvgElement& element) {
        m_writer.writeAttribute("font-family", face.family);
        // A weight that the element states itself wins. Writing both would repeat an attribute,
        // which XML forbids.
        if (!element.has("font-weight"))
            m_writer.writeAttribute("font-weight", face.bold ? "bold" : "normal");
    }

    const SvgFile& m_file;
    QXmlStreamWriter m_writer;
    QSet<QString> m_defined;
};

} // namespace

// The index points into m_root, so the tree must not change afterwards. When an id occurs twice,
// the later element replaces the earlier one.
SvgFile::SvgFile(std::string_view text) : m_root(SvgElement::parse(text)) {
    m_root.forEach([this](const SvgElement& element) {
        if (element.has("id"))
            m_elementsById.insert(element.value("id"), &element);
    });
}

QRectF SvgFile::viewBox() const {
    // Without a viewBox, a width of 40 and a height of 20 give the rectangle 0 0 40 20; a missing
    // size counts as 0.
    return m_root.rectangle("viewBox").value_or(QRectF(0, 0, m_root.number("width"), m_root.number("height")));
}

const SvgElement* SvgFile::find(const QString& id) const {
    if (const SvgElement* own = findOwn(id))
        return own;
    for (const SvgFile& shared : sharedFiles()) {
        if (const SvgElement* piece = shared.findOwn(id))
            return piece;
    }
    return nullptr;
}

QByteArray SvgFile::documentFor(const SvgElement& content) const {
    QByteArray document;
    DocumentWriter(*this, document).writeDocument(content);
    return document;
}

bool isInheritedAttribute(const QString& name) {
    // The prefixes also take in names such as fill-opacity and stroke-width, while opacity and
    // transform give false.
    return name.startsWith(u"fill") || name.startsWith(u"stroke") || name.startsWith(u"font-") ||
           name == u"text-anchor" || name == u"color";
}

} // namespace vq
