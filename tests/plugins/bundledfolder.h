#pragma once
// The bundled plug-ins copied into a folder of their own, with the user's stand-in mappings in a
// settings folder inside it, and loaded as the program loads the plug-ins beside it.

#include "plugins/pluginlist.h"
#include "tests/testsupport/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <initializer_list>

namespace testsupport {

inline plugins::TPlugInList* LoadBundledPlugIns(TempFiles& folder,
                                                std::initializer_list<const char*> libraries,
                                                const QByteArray& standinsIni, const QString& prefix) {
    // The user's mappings are read when a plug-in is loaded.
    qputenv("XDG_CONFIG_HOME", folder.Path(QStringLiteral("config")).toLocal8Bit());
    QDir().mkpath(folder.Path(QStringLiteral("config/quillbyte")));
    folder.Write(QStringLiteral("config/quillbyte/standins.ini"), standinsIni);
    for (const char* library : libraries) {
        QFile file(QString::fromLocal8Bit(library));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << library;
        folder.Write(QFileInfo(file.fileName()).fileName(), file.readAll());
    }
    auto* list = new plugins::TPlugInList;
    list->Load(folder.Path(QString()), prefix);
    return list;
}

} // namespace testsupport
