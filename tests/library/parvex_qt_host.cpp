// A host program that is itself a Qt console program: it has a QCoreApplication, which cannot
// show windows, and loads libParvex.so by path for one call.
//
//   parvex_qt_host LIBRARY print|modal FOLDER XMLFILE
//
// Prints "returned" once the library has returned.
#include <QCoreApplication>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

using JobCall = void (*)(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: parvex_qt_host LIBRARY print|modal FOLDER XMLFILE\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "parvex_qt_host: %s\n", dlerror());
        return 3;
    }
    const char* name = std::strcmp(argv[2], "modal") == 0 ? "RunParvexModal" : "PrintXML";
    auto call = reinterpret_cast<JobCall>(dlsym(library, name));
    QFile file(QString::fromLocal8Bit(argv[4]));
    if (!call || !file.open(QIODevice::ReadOnly))
        return 3;
    const QByteArray job = file.readAll();
    call(job.constData(), int32_t(job.size()), argv[3], int32_t(std::strlen(argv[3])));
    std::printf("returned\n");
    return 0;
}
