#pragma once
// The members a unit declares for a form's class: the fields of its components and the methods
// its events call, with the part of the class each stands in. Delphi streams a form only into
// published members (a field or handler in a private part is "not found" at run time), so what
// matters is the part as well as the name. Read from the declarations of either language: a
// Pascal class ("TForm1 = class(TForm) ... end;", published until the first visibility keyword)
// or a C++Builder class in its header ("class TForm1 : public TForm { __published: ... };").

#include "engine/sourceunit.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace engine {

enum class MemberPart { Published, Public, Protected, Private };

// One parameter as both languages agree on it: "var Key: Word" and "WORD &Key" are {true, "word"}.
struct MemberParameter {
    bool byReference = false; // var, out (Pascal); & (C++)
    QString type;             // lower case, without namespace or unit ("tobject", "word", "char")
    friend bool operator==(const MemberParameter&, const MemberParameter&) = default;
};

struct ClassField {
    QString name;
    QString type; // as written, without its namespace or unit ("TEdit")
    MemberPart part = MemberPart::Published;
    int line = 0; // 0-based, in the declarations' text
};

struct ClassMethod {
    QString name;
    std::vector<MemberParameter> parameters;
    MemberPart part = MemberPart::Published;
    int line = 0;
};

struct ClassMembers {
    std::vector<ClassField> fields;
    std::vector<ClassMethod> methods;
    int line = 0; // of the class's declaration

    const ClassField* Field(const QString& name) const;
    const ClassMethod* Method(const QString& name) const; // the published one of overloads first
};

// The members of className as declarations declares them; none when it does not declare the class.
std::optional<ClassMembers> DeclaredMembers(UnitLanguage language, const QString& declarations,
                                            const QString& className);

// A Pascal parameter list as written between the parentheses: "Sender: TObject; var Key: Word".
std::vector<MemberParameter> PascalParameters(const QString& text);

} // namespace engine
