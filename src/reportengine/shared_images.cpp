#include "shared_images.h"

#include <QHash>

QImage sharedImage(const QString& path) {
    static QHash<QString, QImage> loaded;
    const auto known = loaded.constFind(path);
    if (known != loaded.constEnd()) {
        return *known;
    }
    return *loaded.insert(path, QImage(path));
}
