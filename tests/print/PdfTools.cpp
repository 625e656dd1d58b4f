/*
 * Wraps poppler's command-line tools so that tests can read a PDF back. runTool starts a program,
 * waits for it and returns its standard output, and it throws std::runtime_error when the program
 * cannot start, crashes or exits with a nonzero code. Each reader function runs one tool on the
 * file and parses what it prints: pdftotext for laid-out lines and word boxes, pdfinfo for page
 * count and size, pdfimages for the image count, and pdftoppm for a rasterised page. darkShare
 * then measures dark pixels in a region of such a page image.
 */
#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <stdexcept>

namespace horizontab::fixtures {

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForStarted fails when the program cannot be found or executed.
    if (!process.waitForStarted()) {
        throw std::runtime_error(program.toStdString() + " cannot start; poppler-utils must be installed");
    }
    process.waitForFinished(60000);
    // A crash (CrashExit) and a nonzero exit code both count as failure, and the tool's stderr
    // goes into the message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pdfTextLines(const QString& path)
{
    // Matches runs of any whitespace or U+3000 ideographic space, so two ideographic spaces
    // between words become one plain blank.
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{3000}]+"));
    QStringList lines;
    // Giving "-" as the output file makes pdftotext write to stdout, and -layout keeps the page's
    // horizontal arrangement within each line.
    for (QString line : runTool("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).split('\n')) {
        line.remove(QChar(0x0C));  // form feed at the end of each page
        lines << line.replace(blanks, QStringLiteral(" ")).trimmed();
    }
    // Drops the empty lines left by the final newline and the last form feed, while blank lines
    // between text stay so that line positions still count.
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

namespace {

QString pdfInfoField(const QString& path, const QString& field)
{
    for (const QString& line : runTool("pdfinfo", {path}).split('\n')) {
        // The colon is part of the prefix, so "Page" alone would not match "Page size". The value
        // is what follows it, with pdfinfo's padding trimmed.
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed();
        }
    }
    throw std::runtime_error("pdfinfo gives no " + field.toStdString());
}

}  // namespace

int pdfPageCount(const QString& path)
{
    return pdfInfoField(path, "Pages").toInt();
}

QSizeF pdfPageSize(const QString& path)
{
    // "595.276 x 841.89 pts (A4)"; the rotation is a field of its own.
    const QStringList parts = pdfInfoField(path, "Page size").split(' ');
    // Splitting "595.276 x 841.89 pts (A4)" on single blanks gives "595.276", "x", "841.89", so
    // indices 0 and 2 are width and height; a missing part reads as 0.
    QSizeF size(parts.value(0).toDouble(), parts.value(2).toDouble());
    const int rotation = pdfInfoField(path, "Page rot").toInt();
    // A rotation of 90 or 270 swaps the sides, and 0 or 180 keeps them: A4 rotated by 90 comes out
    // as 841.89 x 595.276.
    return rotation % 180 == 0 ? size : size.transposed();
}

QImage pdfPageImage(const QString& path, int page, int dpi)
{
    // The image is written beside the PDF, for example report.pdf-page1; with -singlefile pdftoppm
    // appends only ".png" to this prefix.
    const QString prefix = path + QStringLiteral("-page%1").arg(page);
    runTool("pdftoppm", {"-png", "-r", QString::number(dpi), "-singlefile", "-f", QString::number(page), "-l",
        QString::number(page), path, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

double darkShare(const QImage& picture, const QRect& part)
{
    int dark = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            // A pixel counts as dark when its grey level, from 0 to 255, is below 96.
            dark += qGray(picture.pixel(x, y)) < 96 ? 1 : 0;
        }
    }
    // Gives a share from 0 to 1: for example, 50 dark pixels in a 10 by 10 part give 0.5.
    return double(dark) / (part.width() * part.height());
}

int pdfImageCount(const QString& path)
{
    // A heading of two lines, then one line per image.
    const QStringList lines = runTool("pdfimages", {"-list", path}).split('\n', Qt::SkipEmptyParts);
    // SkipEmptyParts keeps the trailing newline from adding a line, so a PDF without images gives
    // 2 - 2 = 0.
    return static_cast<int>(lines.size()) - 2;
}

QList<PdfWord> pdfWords(const QString& path)
{
    QList<PdfWord> words;
    // With -bbox, pdftotext emits XHTML with one word element per word and its box as attributes.
    QXmlStreamReader xml(runTool("pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"}));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("word")) {
            const auto attributes = xml.attributes();
            PdfWord word;
            word.xMin = attributes.value("xMin").toDouble();
            word.yMin = attributes.value("yMin").toDouble();
            word.xMax = attributes.value("xMax").toDouble();
            word.yMax = attributes.value("yMax").toDouble();
            // readElementText consumes the element up to its end tag, so the loop resumes after
            // this word.
            word.text = xml.readElementText();
            words << word;
        }
    }
    return words;
}

}  // namespace horizontab::fixtures
