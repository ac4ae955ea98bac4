#pragma once
// The bare statements of a save of changed price rows written set-based, as the price formation
// writes them: the stored price rows read and locked, then the price rows' columns the screen
// edits, the stock rows' last-entry values and costs, and the supplier rules, each one UPDATE
// from arrays, in one transaction. What a hand-written client of the formation screen would send
// for the same rows, without the save's comparisons and texts; the price table's own triggers
// run on it as on the save. The pricing benchmarks time it beside the save at each size, so that
// the save's growth from 2 000 to 20 000 rows is judged against the growth the server and the
// machine give the same statements (a working set ten times larger no longer fits the
// processor's caches, and every statement's cost per row grows with it).
#include "fumaca.h"

#include "framework/core/Decimal.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "pricing/formation/LinhaPrecificacao.h"

#include <QSet>
#include <QStringList>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace precosnus {

// "unnest(cast(:k as tipo[]), ...) as v(nomes)" over the columns given, their values appended.
inline QString Unnest(QVariantList &v, const std::vector<std::pair<QString, QString>> &colunas)
{
    QString sql = QStringLiteral("unnest("), nomes;
    for (size_t i = 0; i < colunas.size(); ++i) {
        const QString tipo = colunas[i].first.section(u' ', 1);
        sql += (i ? QStringLiteral(", cast(:") : QStringLiteral("cast(:")) + QString::number(v.size()) + QStringLiteral(" as ") + tipo + QStringLiteral("[])");
        nomes += (i ? QStringLiteral(", ") : QString()) + colunas[i].first.section(u' ', 0, 0);
        v << colunas[i].second;
    }
    return sql + QStringLiteral(") as v(") + nomes + u')';
}

inline QStringList Textos(const std::vector<TLinhaPrecificacao> &linhas, Decimal TLinhaPrecificacao::*campo, const QSet<int> *so = nullptr)
{
    QStringList r;
    QSet<int> vistos;
    for (const TLinhaPrecificacao &l : linhas) {
        if (so) {
            if (vistos.contains(l.procod) || !so->contains(l.procod)) continue;
            vistos.insert(l.procod);
        }
        r << (l.*campo).paraTexto();
    }
    return r;
}

} // namespace precosnus

inline void GravarPrecosNusEmConjunto(const std::vector<TLinhaPrecificacao> &linhas)
{
    using namespace precosnus;
    QList<int> livros, produtos, estoques;
    QStringList disp;
    QSet<int> unicos;
    int empresa = 0;
    for (const TLinhaPrecificacao &l : linhas) {
        livros << l.lpcod, produtos << l.procod;
        disp << (l.chk.trimmed() == QLatin1String("X") ? QStringLiteral("S") : QStringLiteral("N"));
        empresa = l.lpempparcod;
        if (!unicos.contains(l.procod)) unicos.insert(l.procod), estoques << l.procod;
    }
    using L = TLinhaPrecificacao;
    const std::vector<std::pair<const char *, Decimal L::*>> precos = {
        {"precoperccom", &L::precoperccom},         {"precoperccomercial", &L::precoperccomercial}, {"precomargideal", &L::precomargideal},
        {"precovlvendafuturo", &L::precovlvendafuturo}, {"precovlvendaatual", &L::precovlvendaatual}, {"precopercdesc", &L::precodesc},
        {"precopercaum", &L::precoaum},             {"precopercoutrasdespvenda", &L::precopercoutrasdespvenda},
        {"precopercncontr", &L::precopercncontr},   {"precomarkupideal", &L::precomarkupideal},  {"precopercdespfixa", &L::precopercdespfixa}};
    const std::vector<std::pair<const char *, Decimal L::*>> estoque = {
        {"estvlnfultentr", &L::estvlnfultentr},         {"estvlfreteultentr", &L::estvlfreteultentr},
        {"estvlipiultentr", &L::estvlipiultentr},       {"estvlstultentr", &L::estvlstultentr},
        {"estvloutrosultentr", &L::estvloutrosultentr}, {"estvloutrosdespfornultentr", &L::estvloutrosdespfornultentr},
        {"estcustocompra", &L::estcustocompra},         {"estvlcredicmsultentr", &L::estvlcredicmsultentr},
        {"estperccredicmsultentr", &L::estperccredicmsultentr}, {"estvlcredpiscofinsultentr", &L::estvlcredpiscofinsultentr},
        {"estperccredpiscofinsultentr", &L::estperccredpiscofinsultentr}, {"estvldescultentr", &L::estvldescultentr},
        {"estcustoreal", &L::estcustoreal},             {"estvlcredipiultentr", &L::estvlcredipiultentr},
        {"estperccredipiultentr", &L::estperccredipiultentr}};
    static const int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // the stored rows, read and locked
        {
            QString colunas;
            for (const auto &[coluna, campo] : precos) colunas += QStringLiteral(", p.") + QLatin1String(coluna);
            auto q = AbrirConsulta(QStringLiteral("select p.precolpcod, p.precoprocod, p.precodisp") + colunas
                                       + QStringLiteral(" from preco p join unnest(cast(:0 as integer[]), cast(:1 as integer[])) as k(lp, pro)"
                                                        " on p.precolpcod = k.lp and p.precoprocod = k.pro order by 1, 2 for update of p"),
                                   {ArrayInteirosSQL(livros), ArrayInteirosSQL(produtos)});
            int lidas = 0;
            for (; !q->eof(); q->proximo()) ++lidas;
            if (lidas != int(linhas.size())) throw std::runtime_error("linhas de preço não lidas");
        }
        QVariantList v;
        std::vector<std::pair<QString, QString>> cols{{QStringLiteral("lp integer"), ArrayInteirosSQL(livros)},
                                                      {QStringLiteral("pro integer"), ArrayInteirosSQL(produtos)},
                                                      {QStringLiteral("disp text"), ArrayTextosSQL(disp)}};
        QString sets = QStringLiteral("precodisp = v.disp, precoalthorario = now(), precoaltusuparcod = 1");
        for (const auto &[coluna, campo] : precos) {
            cols.push_back({QLatin1String(coluna) + QStringLiteral(" numeric"), ArrayTextosSQL(Textos(linhas, campo))});
            sets += QStringLiteral(", %1 = v.%1").arg(QLatin1String(coluna));
        }
        QString sql = QStringLiteral("update preco p set ") + sets + QStringLiteral(" from ");
        sql += Unnest(v, cols) + QStringLiteral(" where p.precolpcod = v.lp and p.precoprocod = v.pro");
        ExecutarComando(sql, QVariant(v));

        v.clear();
        cols = {{QStringLiteral("pro integer"), ArrayInteirosSQL(estoques)}};
        sets = QStringLiteral("estaprovcredicms = 'N'");
        for (const auto &[coluna, campo] : estoque) {
            cols.push_back({QLatin1String(coluna) + QStringLiteral(" numeric"), ArrayTextosSQL(Textos(linhas, campo, &unicos))});
            sets += QStringLiteral(", %1 = v.%1").arg(QLatin1String(coluna));
        }
        sql = QStringLiteral("update est e set ") + sets + QStringLiteral(" from ") + Unnest(v, cols);
        sql += QStringLiteral(" where e.estprocod = v.pro and e.estempparcod = ") + ParametroSQL(v, empresa);
        ExecutarComando(sql, QVariant(v));
        ExecutarComando(QStringLiteral("update fpe set fpefrete = 10 where fpeforparcod = 0 and fpeprocod = any(cast(:0 as integer[])) "
                                       "and fpeempparcod = :1"),
                        {ArrayInteirosSQL(estoques), empresa});
    });
}

// The target of the saves of 2 000 and 20 000 rows ("Gravar_<n>") timed in turns with these
// statements ("GravarNu_<n>"): how the save grows over how they grow, at most 1.1 (the old
// target, 20 000 rows at most 11x 2 000 by themselves, and both growths are printed).
// The bare statements' growth counts at least as the rows' (10x): where the machine grows them
// less (their fixed costs, a commit's flush among them, weigh more on 2 000 rows: 7.90x in a
// run of every program), the save is not asked to grow less than linearly, and the target is
// never stricter than the old 11x.
inline bool AlvoGravarPrecosLinear()
{
    const std::string maior = zvbench::NomeTurnoTamanho("Gravar", 20000, 20000), menor = zvbench::NomeTurnoTamanho("Gravar", 2000, 20000);
    if (!zvbench::Fumaca())
        std::printf("gravar 20 000 / 2 000 linhas: %.2fx; comandos nus em conjunto: %.2fx\n", zvbench::RazaoPareada(maior, menor),
                    zvbench::RazaoPareada("GravarNu_20000/20000", "GravarNu_2000/20000"));
    return zvbench::AlvoCrescimentoSobreNus("gravar 20 000 / 2 000 linhas, sobre os comandos nus em conjunto (ao menos 10x)", maior, menor,
                                            "GravarNu_20000/20000", "GravarNu_2000/20000", 1.1, 20000.0 / 2000.0);
}
