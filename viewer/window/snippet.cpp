#include "viewer/window/snippet.h"

#include "engine/dfmview.h"

namespace viewer {

using namespace Qt::Literals::StringLiterals;

QString RegistrationSnippet(const QStringList& missing, engine::UnitLanguage language) {
    // A load may list several errors (a plug-in's, a cut at a limit) besides the classes; none of
    // them is a class to register, nor is an ancestor or frame whose form file was not found, nor a
    // reference to another form's object, nor the project they were sought in, nor a style's object
    // left undrawn.
    QString text;
    for (qsizetype i = 0; i < missing.size(); ++i) {
        if ((i == 0 && missing[i].contains(u"Fehler"_s)) || engine::IsNoteLine(missing[i]))
            continue;
        if (language == engine::UnitLanguage::Cpp)
            text += u"  RegisterClass(__classid("_s + missing[i] + u")); slClasses->Add(\""_s + missing[i] +
                    u"\");\r\n"_s;
        else
            text +=
                u"  RegisterClass ("_s + missing[i] + u"); slClasses.add ('"_s + missing[i] + u"');\r\n"_s;
    }
    return text;
}

} // namespace viewer
