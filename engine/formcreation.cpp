#include "engine/formcreation.h"

#include "classlib/classes.h"
#include "classlib/errors.h"
#include "classlib/modal.h"
#include "classlib/reader.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "engine/dfmview.h"
#include "engine/errorlines.h"
#include "engine/knownclasses.h"
#include "engine/pipeline.h"

#include <QFileInfo>

namespace engine {

namespace {

using classlib::TComponent;
using classlib::TValue;
using namespace Qt::Literals::StringLiterals;

QByteArray JoinLines(const classlib::TStringList& text) {
    QString joined;
    for (int i = 0; i < text.Count(); ++i)
        joined += text[i] + u"\r\n"_s;
    return joined.toUtf8(); // the parser reads UTF-8, so every character of the text survives
}

// Sets a property the class publishes; a class without it is left alone.
void SetIfPublished(TComponent* c, const QString& name, const TValue& value) {
    if (c->ClassInfo()->FindProp(name))
        c->SetValue(name, value);
}

} // namespace

QByteArray FormTextToBinary(const classlib::TStringList& text) {
    return QByteArray::fromStdString(
        classlib::streaming::ObjectTextToBinary(classlib::StdView(JoinLines(text))));
}

QByteArray FormTextToBinary(const classlib::TStringList& text,
                            std::vector<classlib::streaming::StreamLineMark>& marks) {
    return QByteArray::fromStdString(
        classlib::streaming::ObjectTextToBinary(classlib::StdView(JoinLines(text)), marks));
}

QStringList CreateFormFromStream(const QByteArray& stream, bool isFrame, const Dialect& dialect,
                                 TComponent*& formDyna, qsizetype* itemOffset) {
    classlib::TReader reader(stream);
    try {
        formDyna = classlib::CreateComponent(QString(dialect.formClass), nullptr);
        if (!isFrame) {
            reader.ReadRootComponent(formDyna);
            return reader.LimitNotices();
        }
        TComponent* frame = classlib::CreateComponent(u"TFrame"_s, formDyna);
        reader.ReadRootComponent(frame);
        frame->SetParentComponent(formDyna);
        frame->SetValue(u"Visible"_s, TValue::Bool(true));
        formDyna->Loaded(); // the carrier was not read from the stream
        return reader.LimitNotices();
    } catch (...) {
        if (itemOffset)
            *itemOffset = reader.ItemOffset();
        throw;
    }
}

void FinishForm(TComponent* form, const RewriteResult& rewrite, const QString& fileName,
                const Dialect& dialect) {
    form->SetValue(u"Caption"_s, TValue::Str((rewrite.isFrame ? u"Frame : "_s : u"Form : "_s) +
                                             rewrite.rootClass + u" in "_s + QFileInfo(fileName).fileName()));
    SetIfPublished(form, u"BorderStyle"_s, TValue::Id(u"bsSizeable"_s));
    SetIfPublished(form, u"BorderIcons"_s, TValue::SetOf({u"biSystemMenu"_s}));
    SetIfPublished(form, u"Position"_s, TValue::Id(QString(dialect.designedPosition)));

    for (int i = 0; i < form->ComponentCount(); ++i) {
        TComponent* c = form->Components(i);
        if (dialect.bitBtnKindCustom && c->ClassName() == "TBitBtn"_L1)
            c->SetValue(u"Kind"_s, TValue::Id(u"bkCustom"_s));
        const bool listLike = std::any_of(dialect.emptyListClasses.begin(), dialect.emptyListClasses.end(),
                                          [&](QLatin1StringView cls) { return c->ClassName() == cls; });
        if (listLike)
            if (auto* items = dynamic_cast<classlib::TStrings*>(c->SubObject(u"Items"_s));
                items && items->Lines().IsEmpty())
                items->Lines().Add(u" "_s);
    }

    if (form->IntValue(u"Height"_s) == 0) {
        form->SetValue(u"Height"_s, TValue::Int(600));
        form->SetValue(u"Width"_s, TValue::Int(800));
    }
    if (rewrite.isFrame) {
        if (dialect.frameCarrierAutoSize)
            form->SetValue(u"AutoSize"_s, TValue::Bool(true));
    } else {
        form->SetValue(u"Height"_s, TValue::Int(form->IntValue(u"Height"_s) + 10));
        form->SetValue(u"Width"_s, TValue::Int(form->IntValue(u"Width"_s) + 10));
    }
}

namespace {

// The programs register the reader's classes when they install the class library; a caller that
// installed the library itself (a test, a benchmark) has them registered with its first form.
void PrepareClasses(const Dialect& dialect) {
    RegisterKnownClasses(dialect);
    RegisterReaderClasses(dialect);
}

} // namespace

bool TDFMView::GetDynaForm(const QString& Filename, bool RunTimeView) {
    PrepareClasses(dialect());
    return ShowDynaFormModalPrim(Filename, RunTimeView);
}

bool TDFMView::ShowDynaFormModal(const QString& Filename, bool RuntimeView) {
    PrepareClasses(dialect());
    const bool loaded = ShowDynaFormModalPrim(Filename, RuntimeView);
    if (loaded) {
        if (auto* modal = dynamic_cast<classlib::IModalForm*>(FormDyna))
            modal->ShowModal();
        delete FormDyna;
        FormDyna = nullptr;
    }
    return loaded;
}

bool TDFMView::ShowDynaFormModalPrim(const QString& Filename, bool RuntimeView) {
    slMissing.Clear();
    slEventHandlers.Clear();
    slFoundClasses.Clear();
    offered_.clear();
    FormDyna = nullptr; // the caller frees the previous form
    RootClass.clear();
    const PreparedForm prepared = PrepareFormText(*this, Filename, RewriteOptions{RuntimeView, TextWidth});
    RootClass = prepared.result.rootClass;
    // Errors name the lines and objects of the file, not those of the rewritten text.
    std::vector<classlib::streaming::StreamLineMark> marks;
    QByteArray stream;
    try {
        stream = FormTextToBinary(prepared.text, marks);
    } catch (const classlib::EParserError& e) {
        throw ParserErrorAsRead(e, prepared.text); // a parse error reaches the caller
    }
    qsizetype itemOffset = -1;
    try {
        // A form cut at a limit still shows what fits; the missing list says what was cut.
        for (const QString& notice :
             CreateFormFromStream(stream, prepared.result.isFrame, dialect(), FormDyna, &itemOffset))
            slMissing.Add(ErrorLine(notice));
    } catch (const classlib::Exception& e) {
        slMissing.Add(ErrorLine(ReadErrorAsRead(e.message(), itemOffset, marks,
                                                {prepared.text, slOrgDFM, prepared.result.rootName})));
        return false;
    }
    FinishForm(FormDyna, prepared.result, Filename, dialect());
    // Every component reports its clicks; image-list tiles also their double clicks.
    SetEventHandlerForAllObjects(FormDyna);
    SetFakeEventHandlerForObjects(FormDyna, u"TImageList"_s, u"OnDblClick"_s);
    return true;
}

} // namespace engine
