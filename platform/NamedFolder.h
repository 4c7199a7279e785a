#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A folder named by bytes in whatever encoding, as a host program passes it. A relative name is
// taken from the current folder, whose own name may be in any encoding too. A full name that is
// UTF-8 is kept as it is; any other cannot be held in a path of Qt's, which would read it with
// replacement characters and name another folder, so that folder is opened while the object
// lives and reached through its descriptor (/proc/self/fd/N/).
class NamedFolder {
public:
    explicit NamedFolder(QByteArray name);
    ~NamedFolder();
    NamedFolder(const NamedFolder&) = delete;
    NamedFolder& operator=(const NamedFolder&) = delete;

    // A full path that names the folder, with a trailing separator; empty for no name, for a
    // relative name while the current folder's name cannot be had, and for a name in another
    // encoding that names no folder.
    const QString& path() const { return path_; }

private:
    QString path_;
    int descriptor_ = -1;
};

} // namespace platform
