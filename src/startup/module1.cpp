#include "module1.h"

#include <QCoreApplication>

QString Module1::databasePath() {
    // Joined as it stands: at the root of the file system the path gets two slashes in a row,
    // which the file system reads as one.
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(kDatabaseFileName);
}
