/*
 * Wraps the core document and converts strings in both directions; the default constructor
 * delegates to the other with the current directory in native separators.
 */
#include "shell/CTorvaneDoc.h"

#include <QDir>

#include "shell/TextConversion.h"

namespace torvane {

CTorvaneDoc::CTorvaneDoc() : CTorvaneDoc(QDir::toNativeSeparators(QDir::currentPath())) {}

CTorvaneDoc::CTorvaneDoc(const QString& startDirectory) : document_(toCore(startDirectory)) {}

void CTorvaneDoc::setLogFileName(const QString& name) { document_.setLogFileName(toCore(name)); }

QString CTorvaneDoc::startDirectory() const { return fromCore(document_.startDirectory()); }

}  // namespace torvane
