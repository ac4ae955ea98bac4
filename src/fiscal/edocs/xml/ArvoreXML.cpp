/*
 * Parses XML bytes into a tree of nodes, looks nodes up by name without their prefix, and writes a
 * node back as XML. Each parent owns its children through shared pointers, so the returned root
 * keeps the whole tree alive. Searches hand out plain pointers that are valid only while that tree
 * lives.
 */
#include "fiscal/edocs/xml/ArvoreXML.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

const TNoXML *TNoXML::filho(const QString &n) const
{
    for (const auto &f : filhos)
        if (f->nome == n) return f.get();
    return nullptr;
}

QString TNoXML::valor(const QString &n) const
{
    const TNoXML *f = filho(n);
    return f ? f->texto.trimmed() : QString();
}

const TNoXML *TNoXML::procurar(const QString &n) const
{
    if (nome == n) return this;
    for (const auto &f : filhos)
        if (const TNoXML *r = f->procurar(n)) return r;
    return nullptr;
}

void TNoXML::todos(const QString &n, QList<const TNoXML *> &r) const
{
    // A match ends the descent, so a node of the same name nested inside it is not listed.
    if (nome == n) {
        r << this;
        return;
    }
    for (const auto &f : filhos) f->todos(n, r);
}

void TNoXML::escrever(QXmlStreamWriter &w, const QString &nsPai) const
{
    w.writeStartElement(nome);
    // Declared only where the namespace changes; EscreverNoXML passes an empty parent, so a
    // fragment carries its own.
    if (ns != nsPai) w.writeDefaultNamespace(ns);
    for (const QXmlStreamAttribute &a : atributos)
        if (a.prefix().isEmpty() && a.name() != QLatin1String("xmlns")) w.writeAttribute(a.name().toString(), a.value().toString());
    // Only leaves write text, which drops the indentation gathered between child elements.
    if (filhos.isEmpty()) w.writeCharacters(texto);
    for (const auto &f : filhos) f->escrever(w, ns);
    w.writeEndElement();
}

std::shared_ptr<TNoXML> LerArvoreXML(const QByteArray &xml, QString *erro)
{
    QXmlStreamReader r(xml);
    std::shared_ptr<TNoXML> raiz;
    QList<TNoXML *> pilha;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            auto no = std::make_shared<TNoXML>();
            no->nome = r.name().toString();
            no->ns = r.namespaceUri().toString();
            no->atributos = r.attributes();
            if (pilha.isEmpty()) raiz = no;
            else pilha.last()->filhos << no;
            pilha << no.get();
        } else if (r.isCharacters() && !pilha.isEmpty()) {
            // Appended because the reader may deliver one text in several pieces.
            pilha.last()->texto += r.text();
        } else if (r.isEndElement()) {
            pilha.removeLast();
        }
    }
    // A parse error also discards the part already built.
    if (r.hasError() || !raiz) {
        if (erro) *erro = r.hasError() ? r.errorString() : QStringLiteral("documento vazio");
        return {};
    }
    return raiz;
}

QByteArray EscreverNoXML(const TNoXML &no)
{
    QByteArray b;
    QXmlStreamWriter w(&b);
    no.escrever(w, QString());
    return b;
}
