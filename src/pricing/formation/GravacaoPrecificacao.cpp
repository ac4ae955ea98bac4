#include "pricing/formation/GravacaoPrecificacao.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "registers/products/records/ReservaEstoque.h"

#include <QHash>
#include <QSet>
#include <QVariant>

#include <iterator>
#include <map>
#include <vector>

namespace {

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
    void reservar(qsizetype n)
    {
        livros.reserve(n), produtos.reserve(n);
        for (QStringList *l : {&disp, &comissao, &comercial, &margem, &futuro, &atual, &desconto, &aumento, &outras, &ncontr, &markup, &anterior,
                               &despFixa, &despFixaNula, &mudaDespFixa})
            l->reserve(n);
    }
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

// Columns bound as arrays and read back as rows: "unnest(cast(:n as tipo[]), ...) as v(nomes)".
// One mark per column a statement: the values bind in the order their marks stand, so the text
// is built where it stands in the statement.
class TColunasUnnest {
public:
    void inteiros(const QString &nome, const QList<int> &valores) { m_colunas.push_back({nome, "integer", ArrayInteirosSQL(valores)}); }
    void textos(const QString &nome, const char *tipo, const QStringList &valores) { m_colunas.push_back({nome, tipo, ArrayTextosSQL(valores)}); }
    QString sql(QVariantList &v) const
    {
        QString sql = QStringLiteral("unnest("), nomes;
        for (const TColuna &c : m_colunas) {
            if (!nomes.isEmpty()) sql += QStringLiteral(", "), nomes += QStringLiteral(", ");
            sql += QStringLiteral("cast(") + ParametroSQL(v, c.valores) + QStringLiteral(" as ") + QString::fromLatin1(c.tipo) + QStringLiteral("[])");
            nomes += c.nome;
        }
        return sql + QStringLiteral(") as v(") + nomes + u')';
    }

private:
    struct TColuna {
        QString nome;
        const char *tipo;
        QString valores;
    };
    std::vector<TColuna> m_colunas;
};

// The columns of a batch of price rows as "unnest(...) as v(...)", their values appended after
// those bound.
QString unnestLote(QVariantList &v, const TLotePrecos &b)
{
    TColunasUnnest u;
    u.inteiros(QStringLiteral("lp"), b.livros);
    u.inteiros(QStringLiteral("pro"), b.produtos);
    const std::pair<const char *, const QStringList *> numericas[] = {
        {"comissao", &b.comissao}, {"comercial", &b.comercial}, {"margem", &b.margem}, {"futuro", &b.futuro},
        {"atual", &b.atual},       {"desconto", &b.desconto},   {"aumento", &b.aumento}, {"outras", &b.outras},
        {"ncontr", &b.ncontr},     {"markup", &b.markup},       {"anterior", &b.anterior}, {"despfixa", &b.despFixa}};
    u.textos(QStringLiteral("disp"), "text", b.disp);
    for (const auto &[nome, valores] : numericas) u.textos(QLatin1String(nome), "numeric", *valores);
    u.textos(QStringLiteral("despnula"), "boolean", b.despFixaNula);
    u.textos(QStringLiteral("mudadesp"), "boolean", b.mudaDespFixa);
    return u.sql(v);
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

// The stock columns a save writes and the row's values for them.
using L = TLinhaPrecificacao;
const std::pair<const char *, Decimal L::*> kColunasEstoque[] = {
    {"estvlnfultentr", &L::estvlnfultentr},           {"estvlfreteultentr", &L::estvlfreteultentr},
    {"estvlipiultentr", &L::estvlipiultentr},         {"estvlstultentr", &L::estvlstultentr},
    {"estvloutrosultentr", &L::estvloutrosultentr},   {"estvloutrosdespfornultentr", &L::estvloutrosdespfornultentr},
    {"estcustocompra", &L::estcustocompra},           {"estvlcredicmsultentr", &L::estvlcredicmsultentr},
    {"estperccredicmsultentr", &L::estperccredicmsultentr}, {"estvlcredpiscofinsultentr", &L::estvlcredpiscofinsultentr},
    {"estperccredpiscofinsultentr", &L::estperccredpiscofinsultentr}, {"estvldescultentr", &L::estvldescultentr},
    {"estcustoreal", &L::estcustoreal},               {"estvlcredipiultentr", &L::estvlcredipiultentr},
    {"estperccredipiultentr", &L::estperccredipiultentr}};

QString texto4(const Decimal &d) { return d.arredondadoPar(4).paraTexto(); }

// The stock rows of the save (one line per product and company) in one statement.
void gravarEstoques(const std::vector<const TLinhaPrecificacao *> &linhas)
{
    QList<int> produtos, empresas;
    QStringList aprovacao;
    std::vector<QStringList> valores(std::size(kColunasEstoque));
    for (const TLinhaPrecificacao *l : linhas) {
        produtos << l->procod, empresas << l->lpempparcod;
        aprovacao << (l->estaprovcredicms == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
        for (size_t i = 0; i < std::size(kColunasEstoque); ++i) valores[i] << texto4(l->*kColunasEstoque[i].second);
    }
    // the rows first, in ascending (company, product) order as every writer of est takes them:
    // the set-based update below reaches them in its plan's order
    std::map<int, QList<int>> porEmpresa;
    for (const TLinhaPrecificacao *l : linhas) porEmpresa[l->lpempparcod] << l->procod;
    for (const auto &[empresa, lista] : porEmpresa) TravarEstoqueProdutos(empresa, lista);
    TColunasUnnest u;
    u.inteiros(QStringLiteral("pro"), produtos);
    u.inteiros(QStringLiteral("emp"), empresas);
    u.textos(QStringLiteral("aprov"), "text", aprovacao);
    QString sql = QStringLiteral("update est e set estaprovcredicms = v.aprov");
    for (size_t i = 0; i < std::size(kColunasEstoque); ++i) {
        const QLatin1String coluna(kColunasEstoque[i].first);
        sql += QStringLiteral(", ") + coluna + QStringLiteral(" = v.") + coluna;
        u.textos(coluna, "numeric", valores[i]);
    }
    QVariantList v;
    sql += QStringLiteral(" from ") + u.sql(v) + QStringLiteral(" where e.estprocod = v.pro and e.estempparcod = v.emp");
    ExecutarComando(sql, QVariant(v));
}

// one component of the supplier rule: a percentage of the invoice value ("P") or an amount ("V")
std::pair<QString, QString> componente(const Decimal &valor, const Decimal &nota, const QString &gravaPerc)
{
    if (gravaPerc == QLatin1String("N")) return {texto4(valor), QStringLiteral("V")};
    return {texto4(valor * Decimal(100) / nota), QStringLiteral("P")};
}

// The supplier rules of the last entry of the save's products that have one (an entry with a
// value), in one statement; answers how many were written.
int gravarRegrasFornecedor(const std::vector<const TLinhaPrecificacao *> &linhas)
{
    QList<int> fornecedores, produtos, empresas;
    std::vector<QStringList> valores(10);
    for (const TLinhaPrecificacao *l : linhas) {
        if (!(l->estvlnfultentr > Decimal(0))) continue;
        fornecedores << l->estforparcodultentr, produtos << l->procod, empresas << l->lpempparcod;
        const std::pair<QString, QString> c[] = {componente(l->estvlfreteultentr, l->estvlnfultentr, l->chkGravaPercFrete),
                                                 componente(l->estvlipiultentr, l->estvlnfultentr, l->chkGravaPercIPI),
                                                 componente(l->estvlstultentr, l->estvlnfultentr, l->chkGravaPercST),
                                                 componente(l->estvloutrosultentr, l->estvlnfultentr, l->chkGravaPercOutrasDesp),
                                                 componente(l->estvloutrosdespfornultentr, l->estvlnfultentr, l->chkGravaPercOutrasDespForn)};
        for (int i = 0; i < 5; ++i) valores[size_t(2 * i)] << c[i].first, valores[size_t(2 * i + 1)] << c[i].second;
    }
    if (produtos.isEmpty()) return 0;
    TColunasUnnest u;
    u.inteiros(QStringLiteral("forn"), fornecedores);
    u.inteiros(QStringLiteral("pro"), produtos);
    u.inteiros(QStringLiteral("emp"), empresas);
    static const char *const colunas[] = {"fpefrete", "fpeipi", "fpest", "fpeoutrasdesp", "fpeoutrasdespforn"};
    QString sql = QStringLiteral("update fpe f set ");
    for (int i = 0; i < 5; ++i) {
        const QLatin1String valor(colunas[i]);
        const QString tipo = valor + QStringLiteral("tipovalor");
        if (i > 0) sql += QStringLiteral(", ");
        sql += valor + QStringLiteral(" = v.") + valor + QStringLiteral(", ") + tipo + QStringLiteral(" = v.") + tipo;
        u.textos(valor, "numeric", valores[size_t(2 * i)]);
        u.textos(tipo, "text", valores[size_t(2 * i + 1)]);
    }
    QVariantList v;
    sql += QStringLiteral(" from ") + u.sql(v) + QStringLiteral(" where f.fpeforparcod = v.forn and f.fpeprocod = v.pro and f.fpeempparcod = v.emp");
    return ExecutarComando(sql, QVariant(v));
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
        // Each in one statement: one per row was 40 000 round trips for a book of 20 000
        // products.
        QSet<QPair<int, int>> estoques;
        std::vector<const TLinhaPrecificacao *> primeiras;
        for (int i = 0; i < int(alteradas.size()); ++i) {
            const TLinhaPrecificacao &l = alteradas[size_t(i)];
            if (progresso) progresso(i, int(alteradas.size()), l);
            const QPair<int, int> chave{l.procod, l.lpempparcod};
            if (estoques.contains(chave)) continue;
            estoques.insert(chave);
            primeiras.push_back(&l);
        }
        gravarEstoques(primeiras);
        r.estoques = int(primeiras.size());
        r.regrasFornecedor = gravarRegrasFornecedor(primeiras);

        // The price rows in one insert and one update: the refresh of the channel tables and the
        // history run once for all of them (triggers on preco, per statement). Rows whose stored
        // values equal the row's at the stored precision are left untouched.
        TLotePrecos novos, mudados;
        mudados.reservar(qsizetype(precos.size()));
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
