#include "pricing/formation/GravacaoPrecificacao.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"

#include <QSet>
#include <QVariant>

namespace {

QVariant dec(const Decimal &d) { return QVariant::fromValue(d.arredondadoPar(4)); }
bool igual4(const Decimal &a, const Decimal &b) { return a.arredondadoPar(4) == b.arredondadoPar(4); }

// null when the row's fixed-expense percentage is the company's own
QVariant despesaFixa(const TLinhaPrecificacao &l)
{
    return igual4(l.precopercdespfixa, l.emppercdespfixa) ? QVariant() : dec(l.precopercdespfixa);
}

bool gravarPreco(const TLinhaPrecificacao &l, int usuario, const QDateTime &agora, const TOpcoesGravacao &opcoes, TResultadoGravacao &r)
{
    const QString disp = l.chk.trimmed() == QLatin1String("X") ? QStringLiteral("S") : QStringLiteral("N");
    auto q = AbrirConsulta(QStringLiteral("select precodisp, coalesce(precomargideal, 0), coalesce(precovlvendafuturo, 0),"
                                          " coalesce(precovlvendaatual, 0), coalesce(precopercdesc, 0), coalesce(precopercaum, 0),"
                                          " coalesce(precoperccom, 0), coalesce(precoperccomercial, 0), precopercdespfixa,"
                                          " coalesce(precopercoutrasdespvenda, 0), coalesce(precopercncontr, 0),"
                                          " coalesce(precomarkupideal, 0)"
                                          " from preco where precolpcod = :0 and precoprocod = :1 for update"),
                           {l.lpcod, l.procod});
    if (q->eof()) {
        ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precodisp, precoperccom, precoperccomercial,"
                                       " precomargideal, precovlvendafuturo, precovlvendaatual, precopercdesc, precopercaum,"
                                       " precocadusuparcod, precocadhorario, acao, precopercoutrasdespvenda, precopercdespfixa,"
                                       " precopercncontr, precomarkupideal)"
                                       " values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16)"),
                        QVariant(QVariantList{l.lpcod, l.procod, disp, dec(l.precoperccom), dec(l.precoperccomercial),
                                              dec(l.precomargideal), dec(l.precovlvendafuturo), dec(l.precovlvendaatual),
                                              dec(l.precodesc), dec(l.precoaum), usuario, agora, kAcaoInsercaoPrecificacao,
                                              dec(l.precopercoutrasdespvenda), despesaFixa(l), dec(l.precopercncontr),
                                              opcoes.varejo ? dec(l.precomarkupideal) : QVariant()}));
        ++r.inseridos;
        return true;
    }
    const auto d = [&q](int i) { return ValorDecimal(q->valor(i)); };
    // the fixed expense as the row shows it: the product's own, else the company's
    const bool despFixaMudou = !igual4(q->nulo(8) ? l.emppercdespfixa : d(8), l.precopercdespfixa);
    const bool igual = q->valor(0).toString() == disp && igual4(d(1), l.precomargideal) && igual4(d(2), l.precovlvendafuturo)
                       && igual4(d(3), l.precovlvendaatual) && igual4(d(4), l.precodesc) && igual4(d(5), l.precoaum)
                       && igual4(d(6), l.precoperccom) && igual4(d(7), l.precoperccomercial) && !despFixaMudou
                       && igual4(d(9), l.precopercoutrasdespvenda) && igual4(d(10), l.precopercncontr)
                       && (!opcoes.varejo || igual4(d(11), l.precomarkupideal));
    if (igual) return false;
    QString sql = QStringLiteral("update preco set precodisp = :0, precoperccom = :1, precomargideal = :2, precovlvendafuturo = :3,"
                                 " precovlvendaatual = :4, precopercdesc = :5, precopercaum = :6, precoaltusuparcod = :7,"
                                 " precoalthorario = :8, precoperccomercial = :9, acao = :10, precopercoutrasdespvenda = :11,"
                                 " precopercncontr = :12");
    QVariantList v{disp, dec(l.precoperccom), dec(l.precomargideal), dec(l.precovlvendafuturo), dec(l.precovlvendaatual),
                   dec(l.precodesc), dec(l.precoaum), usuario, agora, dec(l.precoperccomercial), kAcaoAlteracaoPrecificacao,
                   dec(l.precopercoutrasdespvenda), dec(l.precopercncontr)};
    // a changed fixed expense equal to the company's goes back to following the company's
    if (despFixaMudou) sql += QStringLiteral(", precopercdespfixa = ") + ParametroSQL(v, despesaFixa(l));
    if (opcoes.varejo) {
        sql += QStringLiteral(", precomarkupideal = ") + ParametroSQL(v, dec(l.precomarkupideal));
        sql += QStringLiteral(", precoanthorario = ") + ParametroSQL(v, agora.date());
        sql += QStringLiteral(", precoantvlvenda = ") + ParametroSQL(v, dec(l.precoantvlvenda));
    }
    sql += QStringLiteral(" where precolpcod = ") + ParametroSQL(v, l.lpcod);
    sql += QStringLiteral(" and precoprocod = ") + ParametroSQL(v, l.procod);
    ExecutarComando(sql, QVariant(v));
    ++r.alterados;
    return true;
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
        // one stock row per product and company: its values are the same in every book's row
        QSet<QPair<int, int>> estoques;
        for (int i = 0; i < int(alteradas.size()); ++i) {
            const TLinhaPrecificacao &l = alteradas[size_t(i)];
            if (progresso) progresso(i, int(alteradas.size()), l);
            gravarPreco(l, usuario, agora, opcoes, r);
            const QPair<int, int> chave{l.procod, l.lpempparcod};
            if (estoques.contains(chave)) continue;
            estoques.insert(chave);
            gravarEstoque(l);
            ++r.estoques;
            if (gravarRegraFornecedor(l)) ++r.regrasFornecedor;
        }
    });
    return r;
}
