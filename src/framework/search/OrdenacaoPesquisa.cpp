#include "framework/search/OrdenacaoPesquisa.h"

#include "framework/crud/BarraStatus.h"
#include "framework/db/Consulta.h"
#include "framework/db/PlanoPorValores.h"
#include "framework/data/DataSet.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

namespace {
// Position of the last whole-word occurrence of a keyword, -1 when absent.
qsizetype UltimaPalavra(const QString &sql, const QString &palavra)
{
    const QRegularExpression re(QStringLiteral("\\b") + QRegularExpression::escape(palavra).replace(QStringLiteral("\\ "), QStringLiteral("\\s+"))
                                    + QStringLiteral("\\b"),
                                QRegularExpression::CaseInsensitiveOption);
    qsizetype ultima = -1;
    for (auto it = re.globalMatch(sql); it.hasNext();) ultima = it.next().capturedStart();
    return ultima;
}

// The text without its last term: trailing blanks go, then characters from the end until the
// last one is a blank or "(" outside any parenthesised group.
QString SemUltimoTermo(QString t)
{
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    int nivel = 0;
    while (!t.isEmpty()) {
        const QChar c = t.back();
        if (nivel == 0 && (c.isSpace() || c == u'(')) break;
        if (c == u')') ++nivel;
        else if (c == u'(') --nivel;
        t.chop(1);
    }
    return t;
}

struct Ordem {
    qsizetype inicio = -1;   // start of the order list (after ORDER BY)
    qsizetype fim = -1;      // end of the order list
    qsizetype fimPrimeiro = -1;   // end of its first term (a comma, or the end of the list)
    QString primeiro;        // the first term, without its direction
    bool descendente = false;
};

Ordem LerOrdem(const QString &sql)
{
    Ordem o;
    const qsizetype p = UltimaPalavra(sql, QStringLiteral("ORDER BY"));
    if (p < 0) return o;
    static const QRegularExpression ordemBy(QStringLiteral("ORDER\\s+BY"), QRegularExpression::CaseInsensitiveOption);
    o.inicio = p + ordemBy.match(sql, p).capturedLength();
    o.fim = sql.size();
    static const QRegularExpression fimLista(QStringLiteral("\\b(LIMIT|OFFSET|FOR|FETCH)\\b"), QRegularExpression::CaseInsensitiveOption);
    const auto m = fimLista.match(sql, o.inicio);
    if (m.hasMatch()) o.fim = m.capturedStart();
    // the first term: up to the first comma outside parentheses
    int nivel = 0;
    qsizetype i = o.inicio;
    for (; i < o.fim; ++i) {
        const QChar c = sql[i];
        if (c == u'(') ++nivel;
        else if (c == u')') --nivel;
        else if (c == u',' && nivel == 0) break;
    }
    o.fimPrimeiro = i;
    QString termo = sql.mid(o.inicio, i - o.inicio).simplified();
    static const QRegularExpression direcao(QStringLiteral("\\s+(ASC|DESC)$"), QRegularExpression::CaseInsensitiveOption);
    const auto d = direcao.match(termo);
    if (d.hasMatch()) {
        o.descendente = d.captured(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        termo.truncate(d.capturedStart());
    }
    o.primeiro = termo;
    return o;
}

bool MesmaExpressao(const QString &a, const QString &b)
{
    return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}
} // namespace

QString ExpressaoCampoPesquisa(const QString &sql, const QString &campo)
{
    // the alias bare or quoted ("carcod as \"Código\"")
    const QString nome = QRegularExpression::escape(campo);
    const QRegularExpression alias(QStringLiteral("\\s+AS\\s+(?:\"") + nome + QStringLiteral("\"|") + nome + QStringLiteral("\\b)"),
                                   QRegularExpression::CaseInsensitiveOption);
    const qsizetype de = UltimaPalavra(sql, QStringLiteral("FROM"));
    const auto m = alias.match(sql);
    if (!m.hasMatch() || (de >= 0 && m.capturedStart() > de)) return campo;
    // back from " AS " to the comma or SELECT that starts the expression
    int nivel = 0;
    qsizetype i = m.capturedStart() - 1;
    for (; i >= 0; --i) {
        const QChar c = sql[i];
        if (c == u')') ++nivel;
        else if (c == u'(') --nivel;
        else if (nivel == 0 && c == u',') break;
        else if (nivel == 0 && sql.mid(i, 6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0) {
            i += 5;
            break;
        }
    }
    const QString expr = sql.mid(i + 1, m.capturedStart() - i - 1).trimmed();
    return expr.isEmpty() ? campo : expr;
}

bool OrdenadoPor(const QString &sql, const QString &campo)
{
    const Ordem o = LerOrdem(sql);
    return o.inicio >= 0 && MesmaExpressao(o.primeiro, ExpressaoCampoPesquisa(sql, campo));
}

bool OrdenadoDescendentePor(const QString &sql, const QString &campo) { return OrdenadoPor(sql, campo) && LerOrdem(sql).descendente; }

bool PrimeiraOrdemDescendente(const QString &sql) { return LerOrdem(sql).descendente; }

// The search condition: the LIKE of the parameter ":0", else the last LIKE.
qsizetype PosicaoLikePesquisa(const QString &sql)
{
    static const QRegularExpression likeParametro(QStringLiteral("\\bLIKE\\s+:0\\b"), QRegularExpression::CaseInsensitiveOption);
    qsizetype ultima = -1;
    for (auto it = likeParametro.globalMatch(sql); it.hasNext();) ultima = it.next().capturedStart();
    return ultima >= 0 ? ultima : UltimaPalavra(sql, QStringLiteral("LIKE"));
}

QString SQLOrdenadoPorCampo(const QString &sql, const QString &campo, bool descendente)
{
    const QString expr = ExpressaoCampoPesquisa(sql, campo);
    QString s = sql;
    const qsizetype like = PosicaoLikePesquisa(s);
    if (like >= 0)
        s = SemUltimoTermo(s.left(like)) + QStringLiteral("UPPER(cast(") + expr + QStringLiteral(" as varchar(254))) ") + s.mid(like);
    const QString termo = expr + (descendente ? QStringLiteral(" DESC") : QString());
    const Ordem o = LerOrdem(s);
    if (o.inicio < 0) return s + QStringLiteral(" ORDER BY ") + termo;
    // the first term (with its direction) gives way to the new one; the others stay
    const QString resto = s.mid(o.fimPrimeiro, o.fim - o.fimPrimeiro);
    const QString depois = s.mid(o.fim);
    return s.left(o.inicio) + u' ' + termo + resto + (depois.isEmpty() || resto.endsWith(u' ') ? QString() : QStringLiteral(" ")) + depois;
}

QString SQLBuscaNaColuna(const QString &sql, const QString &campo, bool descendente)
{
    const QString s = SQLOrdenadoPorCampo(sql, campo, descendente);
    PlanejarComValores(s);
    return s;
}

namespace {
template <class Consulta>
void Ordenar(Consulta &consulta, int coluna, const QString &campo, const QString &titulo, int larguraCampo, TBarraStatus *barra)
{
    if (campo.isEmpty()) return;
    const QString sql = consulta.sql();
    // descending only when the column clicked is the one of the last search and the
    // SELECT does not sort it descending already
    const bool descendente = coluna == UltimaColunaPesquisa && !OrdenadoDescendentePor(sql, campo);
    consulta.fechar();
    consulta.definirSQL(SQLBuscaNaColuna(sql, campo, descendente));
    if (consulta.quantidadeParametros() > 0) consulta.definirParametro(0, QStringLiteral("%"));
    consulta.abrir();
    if (barra) {
        barra->definirTextoPainelInteiro(0, QStringLiteral("Busca por ") + titulo.toUpper() + u':');
        barra->definirTextoPainel(1, QString());
        if (larguraCampo > 0) barra->definirLarguraPainel(1, 14 * larguraCampo);
    }
    UltimaColunaPesquisa = coluna;
}
} // namespace

void OrdenarPesquisaPorColuna(TConsulta &consulta, int coluna, const QString &campo, const QString &titulo,
                              int larguraCampo, TBarraStatus *barra)
{
    Ordenar(consulta, coluna, campo, titulo, larguraCampo, barra);
}

void OrdenarPesquisaPorColuna(TDataSet &consulta, int coluna, const QString &campo, const QString &titulo,
                              int larguraCampo, TBarraStatus *barra)
{
    Ordenar(consulta, coluna, campo, titulo, larguraCampo, barra);
}

void ReaplicarOrdenacaoPesquisa(QTableView *grade)
{
    if (!grade || !grade->model()) return;
    if (UltimaColunaPesquisa >= grade->model()->columnCount()) UltimaColunaPesquisa = 0;
    emit grade->horizontalHeader()->sectionClicked(UltimaColunaPesquisa);
}
