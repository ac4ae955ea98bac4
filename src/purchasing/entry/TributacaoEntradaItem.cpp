/*
 * Reads and creates the entry tax rules in tribentr, and works out the ST base from a rule's IVA.
 * The operation is a condition of the read but not part of the key that the insert checks for
 * conflicts. So a lookup may find no rule while the insert still leaves an existing row alone.
 */
#include "purchasing/entry/TributacaoEntradaItem.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "purchasing/entry/TributosItemEntrada.h"

TRegraTributacaoEntrada LerTributacaoEntrada(int empresa, int produto, int fornecedor, int operacao)
{
    TRegraTributacaoEntrada r;
    auto q = AbrirConsulta(QStringLiteral("select coalesce(tribentraliqicms, 0) as aliq, coalesce(tribentrcfopcod, 0) as cfop, "
                                          "coalesce(tribentrcsticms, '') as cst, coalesce(tribentraliqicmsst, 0) as aliqst, "
                                          "coalesce(tribentriva, 0) as iva, tribentrprocod, tribentropnfcod, "
                                          "coalesce(tribentraliqicmsenef, 0) as aliqefet "
                                          "from tribentr where tribentrempparcod = :0 and tribentrprocod = :1 and tribentrforparcod = :2 "
                                          "and tribentropnfcod = :3"),
                           QVariantList{empresa, produto, fornecedor, operacao});
    // The default rule goes back with Produto 0, which is how the caller tells that nothing
    // matched.
    if (q->vazia()) return r;
    r.Produto = q->inteiro(QStringLiteral("tribentrprocod"));
    r.Operacao = q->inteiro(QStringLiteral("tribentropnfcod"));
    r.AliquotaICMS = q->decimal(QStringLiteral("aliq"));
    r.CFOP = q->inteiro(QStringLiteral("cfop"));
    r.CST = q->texto(QStringLiteral("cst")).trimmed();
    r.AliquotaICMSST = q->decimal(QStringLiteral("aliqst"));
    r.IVA = q->decimal(QStringLiteral("iva"));
    r.AliquotaICMSEfetiva = q->decimal(QStringLiteral("aliqefet"));
    return r;
}

bool InserirTributacaoEntrada(int empresa, int produto, int fornecedor, int operacao, const Decimal &aliquotaICMS, int cfop,
                              const QString &cst, const Decimal &aliquotaICMSST, TBancoDados *banco)
{
    TConsulta q(QStringLiteral("insert into tribentr (tribentrempparcod, tribentrprocod, tribentrforparcod, tribentraliqicms, "
                               "tribentrcfopcod, tribentrcsticms, tribentraliqicmsst, tribentropnfcod) "
                               "values (:0, :1, :2, :3, :4, :5, :6, :7) "
                               "on conflict (tribentrempparcod, tribentrprocod, tribentrforparcod) do nothing"),
                banco);
    // A CFOP of 0 or less is stored as null, and the coalesce of the read turns it back into 0.
    q.definirParametros(QVariantList{empresa, produto, fornecedor, QVariant::fromValue(aliquotaICMS), cfop > 0 ? QVariant(cfop) : QVariant(),
                                     cst, QVariant::fromValue(aliquotaICMSST), operacao});
    q.executar();
    // A conflict is not an error: the statement succeeds with 0 rows affected, and the result is
    // false.
    return q.linhasAfetadas() > 0;
}

Decimal BaseSTTributacaoEntrada(const Decimal &baseICMS, const Decimal &iva)
{
    // A base of 1000 with an IVA of 40 gives 1000 x 1.40 = 1400.00; an IVA of 0 leaves the rounded
    // base.
    return ArredondarEntrada(baseICMS * (Decimal(1) + iva / Decimal(100)));
}
