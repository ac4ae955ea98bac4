/*
 * Turns a typed selection formula into an SQL condition. ValidarFormulaSelecao cleans and splits
 * the text and checks the shape of its items; the items then go to one of two builders. Both
 * builders share Separar, which gathers single values and ranges into two separate texts, and
 * differ in the writer they hand it: one leaves marks that become numbered placeholders, the other
 * writes the values themselves.
 */
#include "framework/text/FormulaSelecao.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/documents/TextoDocumento.h"

namespace {

constexpr QChar MarcaValor = u'\x01'; // where a bound value goes, numbered at the end

QChar Classe(QChar c)
{
    if (TextoDocumento::EhDigito(c)) return u'n';
    if (c == u'-') return u't';
    if (c == u';') return u'p';
    if (c == u'?') return u'c';
    return u' ';
}

// The comparison is with whole patterns, so an empty item, "?-?" or "1-2-3" is refused.
bool FormaValida(const QString &item)
{
    const QString p = PadraoFormula(item);
    return p == QLatin1String("n") || p == QLatin1String("ctn") || p == QLatin1String("ntn") || p == QLatin1String("ntc");
}

void ExigirColuna(const QString &coluna, bool vaziaPermitida)
{
    if (coluna.isEmpty() && vaziaPermitida) return;
    ExigirColunaFiltro(coluna);
}

// The value list V and the range chain R of the items, with the values of each in order.
// Each value is written into the text by escrever: a placeholder mark or the item itself.
struct Partes {
    QString v, r;
    QVariantList valoresV, valoresR;
};

// Single values collect in p.v and ranges in p.r, whatever their order in the formula. The "in ("
// list is left open here; MontarFiltroSelecao closes it.
template <typename Escrever>
Partes Separar(const QString &coluna, const QStringList &itens, bool listaNua, Escrever escrever)
{
    Partes p;
    for (const QString &item : itens) {
        const qsizetype traco = item.indexOf(u'-');
        if (traco < 0) {
            if (p.v.isEmpty())
                p.v = listaNua ? QStringLiteral(" ") + escrever(item) : coluna + QStringLiteral(" in (") + escrever(item);
            else
                p.v += u',' + escrever(item);
            p.valoresV << item;
            continue;
        }
        const QString a = item.left(traco), b = item.mid(traco + 1);
        QString condicao;
        // A "?" on the left leaves an upper bound, and on the right a lower one; with numbers on
        // both sides the range includes its ends.
        if (a == QLatin1String("?")) {
            condicao = coluna + u'<' + escrever(b);
            p.valoresR << b;
        } else if (b != QLatin1String("?")) {
            condicao = coluna + QStringLiteral(" between ") + escrever(a) + QStringLiteral(" and ") + escrever(b);
            p.valoresR << a << b;
        } else {
            condicao = coluna + u'>' + escrever(a);
            p.valoresR << a;
        }
        if (p.r.isEmpty()) {
            p.r = condicao;
        } else {
            // The first range gets its parentheses only when a second one arrives: A becomes (A)
            // or (B), and a third just adds or (C). The leading "(" tells that this was already
            // done.
            if (!p.r.startsWith(u'(')) p.r = u'(' + p.r + u')';
            p.r += QStringLiteral(" or (") + condicao + u')';
        }
    }
    return p;
}

// Several ranges already start with "(" from Separar, so only a lone range is wrapped.
QString EntreParenteses(const QString &r) { return r.startsWith(u'(') ? r : u'(' + r + u')'; }

} // namespace

QString NormalizarFormula(const QString &formula)
{
    QString f = formula;
    f.remove(u' ');
    // Blanks must go first, so that "1 - - 5" becomes "1--5" and then "1-5".
    for (QChar c : {u'?', u'-', u';'}) f = CompactarCaractereRepetido(f, c);
    return f;
}

QString PadraoFormula(const QString &item)
{
    QString padrao;
    for (qsizetype i = 0; i < item.size(); ++i) {
        const QChar c = Classe(item[i]);
        // A character counts only when its class differs from the one before: "12-30" gives "ntn".
        if (i == 0 || c != Classe(item[i - 1])) padrao += c;
    }
    return padrao;
}

bool ValidarFormulaSelecao(const QString &formula, QStringList &itens)
{
    itens.clear();
    QString f = NormalizarFormula(formula);
    if (f.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a fórmula corretamente."), tmAdvertencia);
        return false;
    }
    // With the closing ";" in place the split always ends in one empty text, which is dropped
    // below. An empty item elsewhere, as in ";5", stays and fails the shape check.
    if (!f.endsWith(u';')) f += u';';
    itens = f.split(u';');
    itens.removeLast(); // the text after the final ";"
    for (const QString &item : itens) {
        if (!FormaValida(item)) {
            MostrarMensagem(QStringLiteral("Sintaxe da fórmula incorreta."), tmAdvertencia);
            return false;
        }
    }
    return true;
}

TFiltroSQL MontarFiltroSelecao(const QString &coluna, const QStringList &itens, int primeiroParametro)
{
    ExigirColuna(coluna, false);
    Partes p = Separar(coluna, itens, false, [](const QString &) { return QString(MarcaValor); });
    QString sql;
    if (!p.v.isEmpty()) p.v = u'(' + p.v + QStringLiteral("))");
    if (!p.v.isEmpty() && !p.r.isEmpty())
        sql = u'(' + p.v + QStringLiteral(" or ") + EntreParenteses(p.r) + QStringLiteral(") ");
    else if (!p.v.isEmpty())
        sql = p.v + u' ';
    else if (!p.r.isEmpty())
        sql = u'(' + p.r + QStringLiteral(") ");

    TFiltroSQL filtro;
    filtro.valores = p.valoresV + p.valoresR; // V always comes before R in the text
    // Numbering waits until the text is complete, because the values come before the ranges in it.
    // With primeiroParametro 2, the items ?-5, 8 and 9 give "((procod in (:2,:3)) or (procod<:4))
    // " with the values 8, 9, 5.
    int n = primeiroParametro;
    for (QChar c : std::as_const(sql)) {
        if (c == MarcaValor)
            filtro.sql += u':' + QString::number(n++);
        else
            filtro.sql += c;
    }
    return filtro;
}

QString MontarFiltroSelecaoLista(const QString &coluna, const QStringList &itens)
{
    ExigirColuna(coluna, true);
    // The items are written straight into the text below, so their shape must be checked before
    // Separar runs.
    for (const QString &item : itens)
        if (!FormaValida(item)) throw Excecao(QStringLiteral("Sintaxe da fórmula incorreta."));
    Partes p = Separar(coluna, itens, true, [](const QString &valor) { return valor; });
    if (!p.v.isEmpty() && !p.r.isEmpty()) return u'(' + p.v + QStringLiteral(" or ") + EntreParenteses(p.r) + QStringLiteral(") ");
    if (!p.v.isEmpty()) return p.v + u' ';
    // Ranges alone go back without the trailing blank that the other two results carry.
    return p.r;
}
