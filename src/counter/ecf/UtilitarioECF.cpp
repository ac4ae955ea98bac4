/*
 * Builds the list of invoices awaiting a coupon, turns an item's taxation into a printer code,
 * checks the printer's serial against the company and writes the closed coupon back. The list
 * takes rows whose nfecfcupom is null, so an invoice leaves it once RegistrarCupomNotaECF has
 * confirmed its number. Nothing is kept here between calls: the state lives in the database.
 */
#include "counter/ecf/UtilitarioECF.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TextoParaValor.h"

#include <QLocale>

TFiltroSQL SelecaoNotasECF(const TFiltroNotasECF &f)
{
    TFiltroSQL s;
    // Charge type and plan are left joins, so an invoice without them is still listed; one without
    // its order, nfecf row, operation or party drops out. The document typed on the order wins
    // over the customer's own.
    s.sql = QStringLiteral(
        "select cast('X' as varchar(1)) as check, nfcod, nfnum, nfempparcod, nfserie, nfparcod, nfsta, nfdtemi, nfdtsai, nfcadhorario, nfopnfcod,"
        " nfvl, opnfdes, pardes, parcnpjcpf, tccod, tcdes, plpgcod, plpgdes, pvcod, pvnomecliente,"
        " case when pvecfcpf is null then parcnpjcpf else pvecfcpf end as pvecfcpf"
        " from nf join pv on pvcod = nfpvcod and pvempparcod = nfempparcod"
        " join nfecf on nfecfnfcod = nfcod and nfecfcupom is null"
        " join opnf on nfopnfcod = opnfcod and opnftopnfcod <> 'AJ' and opnfnat in ('S') and nfserie = 'ECF'"
        " join par on parcod = nfparcod"
        " left join tc on tccod = nftccod left join plpg on plpgcod = nfplpgcod"
        " where nfempparcod = ");
    // The text so far ends at the equals sign, so the company has to be the first value bound.
    s.sql += ParametroSQL(s.valores, f.empresa) + QStringLiteral(" and nfsta <> 'EX'");
    if (const auto parceiro = CodigoDigitado(f.parceiro, QStringLiteral("Parceiro")))
        s.sql += QStringLiteral(" and nfparcod = ") + ParametroSQL(s.valores, *parceiro);
    if (!f.qualquerData) {
        // The names must stay in the order of ColunaData, which indexes them. The cast to date
        // keeps the whole last day: an entry at 18:30 on fim still matches.
        static const char *const colunas[] = {"nfcadhorario", "nfdtemi", "nfdtsai"};
        // one placeholder at a time: the operands of a chained + are not evaluated in order
        s.sql += QStringLiteral(" and (cast(") + QString::fromLatin1(colunas[f.colunaData]) + QStringLiteral(" as date) between ") +
                 ParametroSQL(s.valores, f.inicio);
        s.sql += QStringLiteral(" and ") + ParametroSQL(s.valores, f.fim) + QStringLiteral(")");
    }
    // With Entre one filled bound is enough to filter, the empty one counting as 0: "" and "100"
    // select 0 to 100. The other comparisons ignore valor2.
    const bool semValor = f.valor1.trimmed().isEmpty() && (f.comparacao != TFiltroNotasECF::Entre || f.valor2.trimmed().isEmpty());
    if (!semValor) {
        const QString valor = QStringLiteral(" and cast(coalesce(nfvl, 0) as numeric(14,4))");
        const QVariant v1 = QVariant::fromValue(TextoParaValor(f.valor1));
        if (f.comparacao == TFiltroNotasECF::MaiorOuIgual) s.sql += valor + QStringLiteral(" >= ") + ParametroSQL(s.valores, v1);
        else if (f.comparacao == TFiltroNotasECF::Inferior) s.sql += valor + QStringLiteral(" < ") + ParametroSQL(s.valores, v1);
        else {
            s.sql += valor + QStringLiteral(" between ") + ParametroSQL(s.valores, v1);
            s.sql += QStringLiteral(" and ") + ParametroSQL(s.valores, QVariant::fromValue(TextoParaValor(f.valor2)));
        }
    }
    if (const auto numero = CodigoDigitado(f.numero, QStringLiteral("Número")))
        s.sql += QStringLiteral(" and nfnum = ") + ParametroSQL(s.valores, *numero);
    s.sql += QStringLiteral(" order by nfcadhorario");
    return s;
}

QString CodigoAliquotaECF(const Decimal &aliquota, const QString &cst)
{
    // The rate is tested before the CST: 17 with CST 060 gives "17,00", and "FF" needs a rate not
    // above 0.
    if (aliquota > Decimal(0)) return aliquota.paraTextoBR(2);
    static const QStringList isentos{QStringLiteral("040"), QStringLiteral("041"), QStringLiteral("140"),
                                     QStringLiteral("141"), QStringLiteral("240"), QStringLiteral("241")};
    static const QStringList substituidos{QStringLiteral("060"), QStringLiteral("160"), QStringLiteral("260")};
    const QString c = cst.trimmed();
    if (isentos.contains(c)) return QStringLiteral("II");
    if (substituidos.contains(c)) return QStringLiteral("FF");
    return QString();
}

bool ImpressoraDaEmpresaECF(const TConexaoServico &conexao, int empresa, const QString &serie)
{
    // Trailing blanks are ignored on both sides, so a padded serial still matches.
    return !conexao.abrir(QStringLiteral("select ecfcod from ecf where ecfempparcod = :0 and rtrim(ecfserie) = rtrim(:1) limit 1"),
                          QVariantList{empresa, serie})
                ->vazia();
}

void ExigirImpressoraDaEmpresaECF(const TConexaoServico &conexao, int empresa, const QString &serie)
{
    if (!ImpressoraDaEmpresaECF(conexao, empresa, serie))
        throw Excecao(QStringLiteral("Esta impressora instalada não está configurada para a esta empresa."));
}

void RegistrarCupomNotaECF(const TConexaoServico &conexao, int notaFiscal, int cupom, const QString &serie)
{
    // Both updates share one transaction, confirmed only after the second has run, so nfecf and nf
    // take the number together.
    TTransacaoServico transacao(conexao, &conexao);
    conexao.executar(QStringLiteral("update nfecf set nfecfcupom = :0, nfecfnumserie = :1, nfecfalthorario = localtimestamp where nfecfnfcod = :2"),
                     QVariantList{cupom, serie.trimmed(), notaFiscal});
    conexao.executar(QStringLiteral("update nf set nf_num_cupom = :0 where nfcod = :1"), QVariantList{cupom, notaFiscal});
    transacao.confirmar();
}
