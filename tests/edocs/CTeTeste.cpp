/*
 * Plants the rows a freight document test needs on top of the NF-e fixture, and reads back what
 * the service did with them. SetUp adds the operations, series, charge type and settings once the
 * base fixture has run. A test then takes invoice codes from notaAutorizada and passes them to
 * inserirCTe, which totals the invoices and ties them to the new document. The service from
 * servico() reports into the fixture's linhas, from which textos and erros pick, while the column
 * readers fetch single values from the database.
 */
#include "CTeTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "edocs/nfe/ConsultaNFe.h"
#include "framework/documents/ChaveNFe.h"

void CTeTeste::SetUp()
{
    NFeTeste::SetUp();
    DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
    ExecutarComando(QStringLiteral("select f_criar_sequencias_empresa(27001)"));
    ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtcstcod, gtcfopcod, gtaliqicms, gtpercredbc) values "
                                   "(27801, 'FRETE ESTADUAL', '00', 5353, 12, 0), (27802, 'FRETE INTERESTADUAL', '00', 6353, 12, 0) "
                                   "on conflict do nothing"));
    // The two operations share their tax groups and differ in opnfsta, C for 27601 and G for
    // 27602; both are tied to the one layout and series below.
    ExecutarComando(QStringLiteral(
        "insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfsit, opnfgtcode, opnfgtcodi) values "
        "(27601, 'PRESTAÇÃO DE SERVIÇO DE TRANSPORTE', 'CT', 'C', 'S', 'CT', 'S', 'A', 27801, 27802), "
        "(27602, 'FRETE GERENCIAL', 'CT', 'G', 'S', 'CT', 'S', 'A', 27801, 27802) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) values (27001, 27601, 0, '1') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (27001, 27601, 27601), (27001, 27602, 27601) "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values (27901, 'BOLETO', 'BO', 'S', 0, 60) "
                                   "on conflict do nothing"));
    // Unlike the rows above, this one is updated when it exists, so the XML folder is that of the
    // current test; the other columns keep what they had.
    ExecutarComando(QStringLiteral("insert into confcte (confcteempparcod, confcte_dir_arq_xml, confcte_cert_num_serie, confcte_nfe_uf, confcte_ambiente) "
                                   "values (27001, :0, :1, 'SP', 2) on conflict (confcteempparcod) do update set confcte_dir_arq_xml = excluded.confcte_dir_arq_xml"),
                    {pastaXml(), SerieCertificado});
}

int CTeTeste::notaAutorizada(int numero, double pesoBruto)
{
    const int nfcod = InserirNota(EmpresaNormal, Cliente, numero, {ItemTeste(27101), ItemTeste(27102)});
    // Builds 43 digits, 6 + 14 + 5 + 9 + 1 + 8, to which DigitoChaveNFe adds the check digit as
    // the 44th. For number 15 the two variable groups are 000000015 and 00001015.
    const QString chave = QStringLiteral("352612") + QStringLiteral("11222333000181") + QStringLiteral("55001") +
                          QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) + QStringLiteral("1") +
                          QStringLiteral("%1").arg(numero + 1000, 8, 10, QLatin1Char('0'));
    ExecutarComando(QStringLiteral("update nfe set nfechave = :0, nfe_infprot_nprot = :1 where nfenfcod = :2"),
                    {QStringLiteral("NFe") + chave + DigitoChaveNFe(chave), QStringLiteral("1352600000%1").arg(numero), nfcod});
    ExecutarComando(QStringLiteral("update nf set nfpesobruto = :0, nfvol = 2 where nfcod = :1"), {pesoBruto, nfcod});
    return nfcod;
}

int CTeTeste::inserirCTe(const Decimal &valor, const QList<ParcelaCTeTeste> &parcelas, const QList<int> &notas, int operacao, int cst)
{
    // An empty list of invoices sums to null, which coalesce turns into 0.
    const Decimal mercadorias = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfvl), 0) from nf where nfcod = any(cast(:0 as integer[]))"),
                                                             ListaCodigosSQL(notas)));
    // The document starts with number 0 and status AA. Its tax is 12 percent of the full value
    // whatever cst is passed: a value of 100 gives 12.
    const int ctecod = ValorInteiro(SelecionarValor(
        QStringLiteral("insert into cte (ctecod, cteempparcod, ctenum, cteserie, ctesta, ctedtemi, ctedtsai, ctehrsai, cteopnfcod, ctemodelo, ctevl, "
                       "ctecstcod, ctecfopcod, ctebcicms, ctealiqicms, ctevlicms, ctepercredbcicms, cteplpgcod, ctetccod, ctedestparcod, "
                       "cterespseguro, ctevlmerc, ctecadusuparcod, ctecadhorario) values (nextval('cte_ctecod_seq'), 27001, 0, '0', 'AA', "
                       "date '2026-12-10', date '2026-12-10', time '09:30', :0, '57', :1, :2, 5353, :3, 12, :4, 0, null, :5, 27011, 0, :6, 0, "
                       "localtimestamp) returning ctecod"),
        {operacao, QVariant::fromValue(valor), cst, QVariant::fromValue(valor), QVariant::fromValue(valor * Decimal(12) / Decimal(100)), Cobranca,
         QVariant::fromValue(mercadorias)}));
    ExecutarComando(QStringLiteral("insert into ctexml (ctexmlctecod) values (:0)"), ctecod);
    int n = 0;
    for (const ParcelaCTeTeste &p : parcelas)
        ExecutarComando(QStringLiteral("insert into cteplpg (cteplpgctecod, cteplpgparc, cteplpgtccod, cteplpgv, cteplpgdtvenc) values (:0, :1, :2, :3, :4)"),
                        {ctecod, ++n, Cobranca, QVariant::fromValue(p.valor), p.vencimento});
    for (int nf : notas) ExecutarComando(QStringLiteral("update nf set nfctecod = :0 where nfcod = :1"), {ctecod, nf});
    return ctecod;
}

std::unique_ptr<TServicoCTe> CTeTeste::servico()
{
    auto s = std::make_unique<TServicoCTe>();
    // The callback captures this fixture, so the service must not outlive the test.
    s->AoNotificar = [this](const QString &t, int k) { linhas.append({t, k}); };
    s->DefinirArmazemCertificados(TArmazemCertificados(pastaCertificados(), SenhaPar(senha)));
    s->DefinirArquivoIni(arquivoIni());
    // Runs after the certificate store and the ini file are set, so that both are in place when
    // the service is configured.
    s->Configurar();
    return s;
}

QStringList CTeTeste::textos() const
{
    QStringList r;
    for (const LinhaCTe &l : linhas) r << l.texto;
    return r;
}

QStringList CTeTeste::erros() const
{
    QStringList r;
    for (const LinhaCTe &l : linhas)
        if (l.tipo == 1) r << l.texto;
    return r;
}

// The column name is put into the text since a placeholder can stand for a value but not for an
// identifier; a null column reads as empty and outer spaces are trimmed.
QString CTeTeste::colunaCTe(const QString &coluna, int ctecod)
{
    // the column is one of the tests' fixed names
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(cast(%1 as varchar), '') from cte where ctecod = :0").arg(coluna), ctecod)).trimmed();
}

QString CTeTeste::colunaCTeXML(const QString &coluna, int ctecod)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(cast(%1 as varchar), '') from ctexml where ctexmlctecod = :0").arg(coluna), ctecod)).trimmed();
}
