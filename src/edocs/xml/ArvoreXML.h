#pragma once
// An XML document read into a small tree of elements: enough to find tags by name, read
// their texts and write an element back (the answers of the authority, the checks of the
// documents we write). The tree is searched, written and freed without recursion, and a
// document nested deeper than ProfundidadeMaximaXML, or with a document type declaration, is
// refused while it is read, so no answer or file can exhaust the stack.
#include "framework/text/LeituraExterna.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>
#include <memory>

class QXmlStreamWriter;

struct TNoXML {
    QString nome, ns;
    QXmlStreamAttributes atributos;
    QString texto;   // as read (blanks included)
    QList<std::shared_ptr<TNoXML>> filhos;

    TNoXML() = default;
    TNoXML(const TNoXML &) = default;
    TNoXML &operator=(const TNoXML &) = default;
    // Frees the subtree one element at a time (a child still shared elsewhere stays whole).
    ~TNoXML();

    // The first child of that name; nullptr when none.
    const TNoXML *filho(const QString &n) const;
    // The trimmed text of the first child of that name ("" when none).
    QString valor(const QString &n) const;
    // The first element of that name at any depth (this one included), in document order.
    const TNoXML *procurar(const QString &n) const;
    // Every element of that name in document order (not looking inside a match).
    void todos(const QString &n, QList<const TNoXML *> &r) const;
    void escrever(QXmlStreamWriter &w, const QString &nsPai) const;
};

// The tree of the document; nullptr (and erro set) when it is not well formed or nests
// deeper than ProfundidadeMaximaXML (or declares a document type or entities).
std::shared_ptr<TNoXML> LerArvoreXML(const QByteArray &xml, QString *erro);
// The element written back as XML.
QByteArray EscreverNoXML(const TNoXML &no);
