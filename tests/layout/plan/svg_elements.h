// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtGlobal>
#include <map>
#include <optional>

// The plan's SVG drawing read back as another program reads it: its named
// elements and what they hold.
namespace svg_elements {

// One <g id="…"> of the drawing: the x of its first line, of its first
// rectangle and its width, of its polygon's apex, its texts.
struct Element {
    std::optional<double> lineX;
    QList<double> lineXs;
    std::optional<double> rectX;
    std::optional<double> rectWidth;
    std::optional<double> polygonX;
    QStringList texts;
};

inline std::map<QString, Element> elementsOf(const QByteArray& svg) {
    std::map<QString, Element> elements;
    QXmlStreamReader xml(svg);
    QString group;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) group.clear();
        if (!xml.isStartElement()) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto number = [&](const char* name) {
            return attributes.value(QLatin1String(name)).toDouble();
        };
        if (xml.name() == QLatin1String("g")) {
            group = attributes.value(QLatin1String("id")).toString();
            if (elements.contains(group)) qFatal("two elements %s", qPrintable(group));
            elements[group];
            continue;
        }
        if (group.isEmpty()) continue;
        Element& element = elements[group];
        if (xml.name() == QLatin1String("line")) {
            if (!element.lineX) element.lineX = number("x1");
            element.lineXs << number("x1") << number("x2");
        } else if (xml.name() == QLatin1String("rect") && !element.rectX) {
            element.rectX = number("x");
            element.rectWidth = number("width");
        } else if (xml.name() == QLatin1String("polygon")) {
            // The apex is the last point.
            const QString last =
                attributes.value(QLatin1String("points")).toString().split(u' ').last();
            element.polygonX = last.split(u',').first().toDouble();
        } else if (xml.name() == QLatin1String("text")) {
            element.texts << xml.readElementText();
        }
    }
    if (xml.hasError()) qFatal("the SVG is not well-formed: %s", qPrintable(xml.errorString()));
    return elements;
}

}  // namespace svg_elements
