/*
 * Reads XML into a tree of shared elements, searches it and writes it back, using explicit stacks
 * in place of recursion. The reader links each element to its parent as it opens, and the parent's
 * list then owns it; the stacks hold plain pointers, valid while the tree lives.
 */
#include "edocs/xml/ArvoreXML.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

TNoXML::~TNoXML()
{
    // the children are taken out before each element dies, so no destructor goes deeper than one level
    QList<std::shared_ptr<TNoXML>> pendentes;
    pendentes.swap(filhos);
    while (!pendentes.isEmpty()) {
        std::shared_ptr<TNoXML> no = pendentes.takeLast();
        // An element also held elsewhere only loses this reference. For a sole owner, the children
        // move to the pending list first, so its own destructor finds nothing left to free.
        if (no.use_count() != 1) continue;
        for (auto &f : no->filhos) pendentes.append(std::move(f));
        no->filhos.clear();
    }
}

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
    QList<const TNoXML *> pilha{this};
    while (!pilha.isEmpty()) {
        const TNoXML *no = pilha.takeLast();
        if (no->nome == n) return no;
        // Children are pushed last to first because the stack gives back its end: a, b, c go in as
        // c, b, a, and a is visited first with its whole subtree.
        for (qsizetype i = no->filhos.size() - 1; i >= 0; --i) pilha.append(no->filhos[i].get());
    }
    return nullptr;
}

void TNoXML::todos(const QString &n, QList<const TNoXML *> &r) const
{
    QList<const TNoXML *> pilha{this};
    while (!pilha.isEmpty()) {
        const TNoXML *no = pilha.takeLast();
        if (no->nome == n) {
            r << no;
            continue;
        }
        for (qsizetype i = no->filhos.size() - 1; i >= 0; --i) pilha.append(no->filhos[i].get());
    }
}

void TNoXML::escrever(QXmlStreamWriter &w, const QString &nsPai) const
{
    struct Aberto {
        const TNoXML *no;
        qsizetype proximo;   // the next child to write
    };
    QList<Aberto> pilha;
    const auto abrir = [&](const TNoXML *no, const QString &nsDoPai) {
        w.writeStartElement(no->nome);
        // The namespace is declared only where it differs from the parent's, so children in the
        // same one carry no xmlns.
        if (no->ns != nsDoPai) w.writeDefaultNamespace(no->ns);
        for (const QXmlStreamAttribute &a : no->atributos)
            if (a.prefix().isEmpty() && a.name() != QLatin1String("xmlns")) w.writeAttribute(a.name().toString(), a.value().toString());
        // Text is written only for elements without children, so the blanks that indent a parent's
        // children are not written back.
        if (no->filhos.isEmpty()) w.writeCharacters(no->texto);
        pilha.append({no, 0});
    };
    abrir(this, nsPai);
    while (!pilha.isEmpty()) {
        const TNoXML *pai = pilha.last().no;
        // The index advances before abrir runs, since abrir appends to pilha and may move its
        // entries.
        const qsizetype i = pilha.last().proximo++;
        if (i < pai->filhos.size()) {
            abrir(pai->filhos[i].get(), pai->ns);
        } else {
            w.writeEndElement();
            pilha.removeLast();
        }
    }
}

std::shared_ptr<TNoXML> LerArvoreXML(const QByteArray &xml, QString *erro)
{
    QXmlStreamReader r(xml);
    std::shared_ptr<TNoXML> raiz;
    QList<TNoXML *> pilha;
    TGuardaXML guarda;
    while (!r.atEnd()) {
        r.readNext();
        // Each token passes the guard before it can add to the tree; a refusal drops all that was
        // read.
        if (!guarda.aceitar(r, erro)) return {};
        if (r.isStartElement()) {
            auto no = std::make_shared<TNoXML>();
            no->nome = r.name().toString();
            no->ns = r.namespaceUri().toString();
            no->atributos = r.attributes();
            if (pilha.isEmpty()) raiz = no;
            else pilha.last()->filhos << no;
            pilha << no.get();
        } else if (r.isCharacters() && !pilha.isEmpty()) {
            // The reader may deliver one text in several pieces, so they are joined.
            pilha.last()->texto += r.text();
        } else if (r.isEndElement()) {
            pilha.removeLast();
        }
    }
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
    // An empty parent namespace makes the element declare its own, so one taken from inside a
    // larger answer stands alone.
    no.escrever(w, QString());
    return b;
}
