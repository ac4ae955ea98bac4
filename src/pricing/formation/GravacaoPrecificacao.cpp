#include "pricing/formation/GravacaoPrecificacao.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"

#include <QHash>
#include <QSet>
#include <QVariant>

namespace {

QVariant dec(const Decimal &d) { return QVariant::fromValue(d.arredondadoPar(4)); }
bool igual4(const Decimal &a, const Decimal &b) { return a.arredondadoPar(4) == b.arredondadoPar(4); }

// The stored values a save compares a row with (the columns the update writes).
struct TPrecoGravado {
    QString disp;
    Decimal margem, futuro, atual, desconto, aumento, comissao, comercial, outras, ncontr, markup;
    bool despFixaNula = true;
    Decimal despFixa;
};

// The price rows of the save, read and locked in one statement, by book and product.
QHash<QPair<int, int>, TPrecoGravado> lerPrecosGravados(const std::vector<const TLinhaPrecificacao *> &linhas)
{
    QList<int> livros, produtos;
    for (const TLinhaPrecificacao *l : linhas) livros << l->lpcod, produtos << l->procod;
    auto q = AbrirConsulta(QStringLiteral("select p.precolpcod, p.precoprocod, p.precodisp, coalesce(p.precomargideal, 0), coalesce(p.precovlvendafuturo, 0),"
                                          " coalesce(p.precovlvendaatual, 0), coalesce(p.precopercdesc, 0), coalesce(p.precopercaum, 0),"
                                          " coalesce(p.precoperccom, 0), coalesce(p.precoperccomercial, 0), p.precopercdespfixa,"
                                          " coalesce(p.precopercoutrasdespvenda, 0), coalesce(p.precopercncontr, 0), coalesce(p.precomarkupideal, 0)"
                                          " from preco p join unnest(cast(:0 as integer[]), cast(:1 as integer[])) as k(lp, pro)"
                                          " on p.precolpcod = k.lp and p.precoprocod = k.pro"
                                          " order by p.precolpcod, p.precoprocod for update of p"),
                           {ArrayInteirosSQL(livros), ArrayInteirosSQL(produtos)});
    QHash<QPair<int, int>, TPrecoGravado> gravados;
    for (; !q->eof(); q->proximo()) {
        const auto d = [&q](int i) { return ValorDecimal(q->valor(i)); };
        TPrecoGravado g;
        g.disp = q->valor(2).toString();
        g.margem = d(3), g.futuro = d(4), g.atual = d(5), g.desconto = d(6), g.aumento = d(7), g.comissao = d(8), g.comercial = d(9);
        g.despFixaNula = q->nulo(10);
        if (!g.despFixaNula) g.despFixa = d(10);
        g.outras = d(11), g.ncontr = d(12), g.markup = d(13);
        gravados.insert({ValorInteiro(q->valor(0)), ValorInteiro(q->valor(1))}, g);
    }
    return gravados;
}

// The price rows to write, one list of texts per column, bound as arrays.
struct TLotePrecos {
    QList<int> livros, produtos;
    QStringList disp, comissao, comercial, margem, futuro, atual, desconto, aumento, outras, ncontr, markup, anterior;
    QStringList despFixa;                    // "0" where null
    QStringList despFixaNula, mudaDespFixa;  // "t" / "f"
    bool vazio() const { return livros.isEmpty(); }
    void acrescentar(const TLinhaPrecificacao &l, const QString &d, bool mudaDesp)
    {
        const auto t = [](const Decimal &v) { return v.arredondadoPar(4).paraTexto(); };
        livros << l.lpcod, produtos << l.procod;
        disp << d;
        comissao << t(l.precoperccom), comercial << t(l.precoperccomercial), margem << t(l.precomargideal);
        futuro << t(l.precovlvendafuturo), atual << t(l.precovlvendaatual), desconto << t(l.precodesc), aumento << t(l.precoaum);
        outras << t(l.precopercoutrasdespvenda), ncontr << t(l.precopercncontr), markup << t(l.precomarkupideal);
        anterior << t(l.precoantvlvenda);
        const bool nula = igual4(l.precopercdespfixa, l.emppercdespfixa);
        despFixa << (nula ? QStringLiteral("0") : t(l.precopercdespfixa));
        despFixaNula << (nula ? QStringLiteral("t") : QStringLiteral("f"));
        mudaDespFixa << (mudaDesp ? QStringLiteral("t") : QStringLiteral("f"));
    }
};

// The columns of a batch as "unnest(...) as v(...)", their values appended after those bound.
QString unnestLote(QVariantList &v, const TLotePrecos &b)
{
    struct TColuna {
        const char *nome, *tipo;
        const QStringList *valores;
    };
    const TColuna colunas[] = {{"disp", "text", &b.disp},           {"comissao", "numeric", &b.comissao}, {"comercial", "numeric", &b.comercial},
                               {"margem", "numeric", &b.margem},     {"futuro", "numeric", &b.futuro},     {"atual", "numeric", &b.atual},
                               {"desconto", "numeric", &b.desconto}, {"aumento", "numeric", &b.aumento},   {"outras", "numeric", &b.outras},
                               {"ncontr", "numeric", &b.ncontr},     {"markup", "numeric", &b.markup},     {"anterior", "numeric", &b.anterior},
                               {"despfixa", "numeric", &b.despFixa}, {"despnula", "boolean", &b.despFixaNula},
                               {"mudadesp", "boolean", &b.mudaDespFixa}};
    // one mark a statement: the values bind in the order their marks stand
    QString sql = QStringLiteral("unnest(cast(") + ParametroSQL(v, ArrayInteirosSQL(b.livros));
    sql += QStringLiteral(" as integer[]), cast(") + ParametroSQL(v, ArrayInteirosSQL(b.produtos));
    sql += QStringLiteral(" as integer[])");
    QString nomes = QStringLiteral("lp, pro");
    for (const TColuna &c : colunas) {
        sql += QStringLiteral(", cast(") + ParametroSQL(v, ArrayTextosSQL(*c.valores)) + QStringLiteral(" as ") + QString::fromLatin1(c.tipo)
               + QStringLiteral("[])");
        nomes += QStringLiteral(", ") + QString::fromLatin1(c.nome);
    }
    return sql + QStringLiteral(") as v(") + nomes + u')';
}

void inserirPrecos(const TLotePrecos &b, int usuario, const QDateTime &agora, const TOpcoesGravacao &opcoes)
{
    QVariantList v;
    QString sql = QStringLiteral("insert into preco (precolpcod, precoprocod, precodisp, precoperccom, precoperccomercial,"
                                 " precomargideal, precovlvendafuturo, precovlvendaatual, precopercdesc, precopercaum,"
                                 " precocadusuparcod, precocadhorario, acao, precopercoutrasdespvenda, precopercdespfixa,"
                                 " precopercncontr, precomarkupideal)"
                                 " select v.lp, v.pro, v.disp, v.comissao, v.comercial, v.margem, v.futuro, v.atual, v.desconto, v.aumento, ");
    sql += ParametroSQL(v, usuario) + QStringLiteral(", ");
    sql += ParametroSQL(v, agora) + QStringLiteral(", ");
    sql += ParametroSQL(v, kAcaoInsercaoPrecificacao);
    sql += QStringLiteral(", v.outras, case when v.despnula then null else v.despfixa end, v.ncontr, ")
           + (opcoes.varejo ? QStringLiteral("v.markup") : QStringLiteral("null"));
    sql += QStringLiteral(" from ") + unnestLote(v, b);
    ExecutarComando(sql, QVariant(v));
}

void alterarPrecos(const TLotePrecos &b, int usuario, const QDateTime &agora, const TOpcoesGravacao &opcoes)
{
    QVariantList v;
    QString sql = QStringLiteral("update preco p set precodisp = v.disp, precoperccom = v.comissao, precomargideal = v.margem,"
                                 " precovlvendafuturo = v.futuro, precovlvendaatual = v.atual, precopercdesc = v.desconto,"
                                 " precopercaum = v.aumento, precoaltusuparcod = ");
    sql += ParametroSQL(v, usuario);
    sql += QStringLiteral(", precoalthorario = ") + ParametroSQL(v, agora);
    sql += QStringLiteral(", precoperccomercial = v.comercial, acao = ") + ParametroSQL(v, kAcaoAlteracaoPrecificacao);
    // a changed fixed expense equal to the company's goes back to following the company's
    sql += QStringLiteral(", precopercoutrasdespvenda = v.outras, precopercncontr = v.ncontr,"
                          " precopercdespfixa = case when not v.mudadesp then p.precopercdespfixa when v.despnula then null else v.despfixa end");
    if (opcoes.varejo)
        sql += QStringLiteral(", precomarkupideal = v.markup, precoanthorario = ") + ParametroSQL(v, agora.date())
               + QStringLiteral(", precoantvlvenda = v.anterior");
    sql += QStringLiteral(" from ") + unnestLote(v, b) + QStringLiteral(" where p.precolpcod = v.lp and p.precoprocod = v.pro");
    ExecutarComando(sql, QVariant(v));
}

void gravarEstoque(const TLinhaPrecificacao &l)
{
    ExecutarComando(QStringLiteral("update est set estvlnfultentr = :0, estaprovcredicms = :1, estvlfreteultentr = :2, estvlipiultentr = :3,"
                                   " estvlstultentr = :4, estvloutrosultentr = :5, estvloutrosdespfornultentr = :6, estcustocompra = :7,"
                                   " estvlcredicmsultentr = :8, estperccredicmsultentr = :9, estvlcredpiscofinsultentr = :10,"
                                   " estperccredpiscofinsultentr = :11, estvldescultentr = :12, estcustoreal = :13,"
                                   " estvlcredipiultentr = :14, estperccredipiultentr = :15"
                                   " where estprocod = :16 and estempparcod = :17"),
                    QVariant(QVariantList{dec(l.estvlnfultentr), l.estaprovcredicms == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"),
                                          dec(l.estvlfreteultentr), dec(l.estvlipiultentr), dec(l.estvlstultentr),
                                          dec(l.estvloutrosultentr), dec(l.estvloutrosdespfornultentr), dec(l.estcustocompra),
                                          dec(l.estvlcredicmsultentr), dec(l.estperccredicmsultentr),
                                          dec(l.estvlcredpiscofinsultentr), dec(l.estperccredpiscofinsultentr),
                                          dec(l.estvldescultentr), dec(l.estcustoreal), dec(l.estvlcredipiultentr),
                                          dec(l.estperccredipiultentr), l.procod, l.lpempparcod}));
}

// one component of the supplier rule: a percentage of the invoice value ("P") or an amount ("V")
std::pair<QVariant, QString> componente(const Decimal &valor, const Decimal &nota, const QString &gravaPerc)
{
    if (gravaPerc == QLatin1String("N")) return {dec(valor), QStringLiteral("V")};
    return {dec(valor * Decimal(100) / nota), QStringLiteral("P")};
}

bool gravarRegraFornecedor(const TLinhaPrecificacao &l)
{
    if (!(l.estvlnfultentr > Decimal(0))) return false;
    const auto fr = componente(l.estvlfreteultentr, l.estvlnfultentr, l.chkGravaPercFrete);
    const auto ip = componente(l.estvlipiultentr, l.estvlnfultentr, l.chkGravaPercIPI);
    const auto st = componente(l.estvlstultentr, l.estvlnfultentr, l.chkGravaPercST);
    const auto od = componente(l.estvloutrosultentr, l.estvlnfultentr, l.chkGravaPercOutrasDesp);
    const auto of = componente(l.estvloutrosdespfornultentr, l.estvlnfultentr, l.chkGravaPercOutrasDespForn);
    return ExecutarComando(QStringLiteral("update fpe set fpefrete = :0, fpefretetipovalor = :1, fpeipi = :2, fpeipitipovalor = :3,"
                                          " fpest = :4, fpesttipovalor = :5, fpeoutrasdesp = :6, fpeoutrasdesptipovalor = :7,"
                                          " fpeoutrasdespforn = :8, fpeoutrasdespforntipovalor = :9"
                                          " where fpeforparcod = :10 and fpeprocod = :11 and fpeempparcod = :12"),
                           QVariant(QVariantList{fr.first, fr.second, ip.first, ip.second, st.first, st.second, od.first, od.second,
                                                 of.first, of.second, l.estforparcodultentr, l.procod, l.lpempparcod}))
           > 0;
}

} // namespace

TResultadoGravacao GravarPrecificacao(const void *dono, const std::vector<TLinhaPrecificacao> &alteradas, int usuario,
                                      const TProgressoGravacao &progresso, const TOpcoesGravacao &opcoes)
{
    TResultadoGravacao r;
    if (alteradas.empty()) return r;
    TControleTransacao::Executar(dono, [&] {
        const QDateTime agora = DataHoraServidor();
        // a book's product written twice in one save ends with its last row
        QHash<QPair<int, int>, int> ultima;
        for (int i = 0; i < int(alteradas.size()); ++i) ultima.insert({alteradas[size_t(i)].lpcod, alteradas[size_t(i)].procod}, i);
        std::vector<const TLinhaPrecificacao *> precos;
        for (int i = 0; i < int(alteradas.size()); ++i)
            if (ultima.value({alteradas[size_t(i)].lpcod, alteradas[size_t(i)].procod}) == i) precos.push_back(&alteradas[size_t(i)]);
        const QHash<QPair<int, int>, TPrecoGravado> gravados = lerPrecosGravados(precos);

        // The stock rows and supplier rules first, one per product and company (their values are
        // the same in every book's row): the price history written with the price rows keeps
        // the costs the prices were formed on.
        QSet<QPair<int, int>> estoques;
        for (int i = 0; i < int(alteradas.size()); ++i) {
            const TLinhaPrecificacao &l = alteradas[size_t(i)];
            if (progresso) progresso(i, int(alteradas.size()), l);
            const QPair<int, int> chave{l.procod, l.lpempparcod};
            if (estoques.contains(chave)) continue;
            estoques.insert(chave);
            gravarEstoque(l);
            ++r.estoques;
            if (gravarRegraFornecedor(l)) ++r.regrasFornecedor;
        }

        // The price rows in one insert and one update: the refresh of the channel tables and the
        // history run once for all of them (triggers on preco, per statement). Rows whose stored
        // values equal the row's at the stored precision are left untouched.
        TLotePrecos novos, mudados;
        for (const TLinhaPrecificacao *p : precos) {
            const TLinhaPrecificacao &l = *p;
            const QString disp = l.chk.trimmed() == QLatin1String("X") ? QStringLiteral("S") : QStringLiteral("N");
            const auto g = gravados.constFind({l.lpcod, l.procod});
            if (g == gravados.constEnd()) {
                novos.acrescentar(l, disp, true);
                continue;
            }
            // the fixed expense as the row shows it: the product's own, else the company's
            const bool despFixaMudou = !igual4(g->despFixaNula ? l.emppercdespfixa : g->despFixa, l.precopercdespfixa);
            const bool igual = g->disp == disp && igual4(g->margem, l.precomargideal) && igual4(g->futuro, l.precovlvendafuturo)
                               && igual4(g->atual, l.precovlvendaatual) && igual4(g->desconto, l.precodesc) && igual4(g->aumento, l.precoaum)
                               && igual4(g->comissao, l.precoperccom) && igual4(g->comercial, l.precoperccomercial) && !despFixaMudou
                               && igual4(g->outras, l.precopercoutrasdespvenda) && igual4(g->ncontr, l.precopercncontr)
                               && (!opcoes.varejo || igual4(g->markup, l.precomarkupideal));
            if (!igual) mudados.acrescentar(l, disp, despFixaMudou);
        }
        if (!novos.vazio()) inserirPrecos(novos, usuario, agora, opcoes);
        if (!mudados.vazio()) alterarPrecos(mudados, usuario, agora, opcoes);
        r.inseridos = int(novos.livros.size());
        r.alterados = int(mudados.livros.size());
    });
    return r;
}
