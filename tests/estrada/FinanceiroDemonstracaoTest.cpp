// The demo's finance rows as a newcomer meets them: the bank-slip charge type the future sale
// uses reaches the slip window, a pre-dated cheque put into custody posts to the chosen box, a
// credit-kind transfer account is offered, the first representative's goal follow-up counts
// every product sold, and the counter's cash sale of the first customer is one instalment.
#include "estrada/EstradaTeste.h"

#include "commercial/goals/HistoricoMeta.h"
#include "finance/cash/CustodiaCheques.h"
#include "finance/cash/SelecaoBoletos.h"

namespace {

class FinanceiroDemonstracaoTest : public EstradaTeste {};

TEST_F(FinanceiroDemonstracaoTest, BoletoBancarioChegaAImpressaoDeBoletos)
{
    EXPECT_EQ(Texto(QStringLiteral("select tctdoc from tc where tccod = 1")), QStringLiteral("BO"));
    // an invoice of the customer charged by slip, as the future sale's invoice is: its
    // instalment is in the slip window's selection
    const int cliente = 100;
    ASSERT_GT(Contar(QStringLiteral("select count(*) from cli join mun on muncod = climuncodcob where cliparcod = :0"), cliente), 0);
    const int nf = Contar(QStringLiteral("select nextval('nf_nfcod_seq')"));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfvl, nfvlpro, nfespecie)"
                                   " values (:0, 1, :1, 2861, 'FT', 1008, '1', current_date, 150, 150, 'NF')"),
                    {nf, cliente});
    const int titulo = Contar(QStringLiteral("select coalesce(max(cprcod), 0) + 1 from cpr where cprempparcod = 1"));
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprvt, cprdocnum, cprdocserie, cprdlan, cprdemi)"
                                   " values (1, :0, 'CRC', :1, :1, 150, 1008, '1', localtimestamp, localtimestamp)"),
                    {titulo, cliente});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgsta)"
                                   " values (1, :0, 1, current_date + 30, 150, 1, 'E')"),
                    titulo);
    TFiltrosBoletos f;
    f.cliente = cliente;
    f.cobranca = 1;
    const TFiltroSQL s = SQLBoletos(f, Empresa);
    auto q = AbrirConsulta(s.sql, s.valores);
    QStringList notas;
    for (q->primeiro(); !q->eof(); q->proximo()) notas << q->texto(QStringLiteral("documento"));
    EXPECT_TRUE(notas.contains(QStringLiteral("1008-1/1"))) << notas.join(u',').toStdString();
}

TEST_F(FinanceiroDemonstracaoTest, ChequePreDatadoEmCustodiaLancaNoCaixa)
{
    const int caixa = 1141;
    ASSERT_GT(Contar(QStringLiteral("select count(*) from cx where cxcod = :0 and cxempparcod = 1"), caixa), 0);
    const int doc = Contar(QStringLiteral("select nextval('seq_doc')"));
    ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docbancod, docag,"
                                   " doccc, doc_conta_id, doc_cc_id, docdlan, docdvenc, docdsta, docdemi)"
                                   " values (:0, 1, 'CRC', 'LA', 174.40, '000123', 86, 103, 1, '1234', '56789', 10, 2,"
                                   " localtimestamp, current_date + 20, localtimestamp, current_date)"),
                    doc);
    ExecutarComando(QStringLiteral("insert into docs values (1, :0, 'LA', localtimestamp, :1)"), {doc, UsuarioDemo});
    TChequeCustodia c;
    c.doccod = doc;
    c.pagamento = DataHoraServidor().date();
    TServicoCustodia().Custodiar(caixa, {c}, false, false);
    EXPECT_EQ(Texto(QStringLiteral("select docsta from doc where doccod = :0"), doc), QStringLiteral("CS"));
    // the custody's movement in the box chosen, as its statement lists it
    EXPECT_EQ(Numero(QStringLiteral("select coalesce(sum(cxmvv), 0) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod"
                                    " where cxmvcxcod = :0 and cxmvdoccod = :1 and tcxmvsigla = 'CR' and cxmvtipo = 'C' and cxmvsta = 'B'"),
                     {caixa, doc}),
              Decimal::deTexto(QStringLiteral("174.40")));
}

TEST_F(FinanceiroDemonstracaoTest, ContaCreditoDeTransferenciaEntreCaixas)
{
    // the credit list of the transfer offers the company's credit transfer account
    const int conta = Contar(QStringLiteral("select confcontacredtransfcx from conf where confempparcod = 1"));
    ASSERT_GT(conta, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from conta join grupo_conta on conta_gc_id = gc_id"
                                    " where conta_id = :0 and conta_status <> 'I' and conta_tipo = 'E'"),
                     conta),
              1);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from conta join grupo_conta on conta_gc_id = gc_id"
                                    " where conta_descricao like 'TRANSFERENCIA%' and conta_status <> 'I' and conta_tipo = 'S'")),
              0);
}

TEST_F(FinanceiroDemonstracaoTest, AcompanhamentoDaMetaContaTodosOsProdutosVendidos)
{
    const int rca = 150;
    // the goal of next month compares with this month's invoicing
    const QDate hoje = DataHoraServidor().date();
    const QDate inicio = QDate(hoje.year(), hoje.month(), 1).addMonths(1);
    const QDate fim = inicio.addMonths(1).addDays(-1);
    const QDate de = UmMesAntes(inicio), ate = UmMesAntes(fim);
    // the sales (types "VE", "VI", "VV") of the comparison period, every product's
    const QString soma = QStringLiteral("select coalesce(sum(fat_vl), 0) from sd.vw_fat where fat_rca_cod = :0 and fat_emp_cod = 1"
                                        " and fat_opnftipo_cod in ('VE','VI','VV') and coalesce(fat_nf_sta, '') <> 'EX'"
                                        " and fat_nf_dtemi between :1 and :2");
    const Decimal vendido = Numero(soma, {rca, de, ate});
    const Decimal vendidoDemo = Numero(soma + QStringLiteral(" and fat_pro_cod in (90001, 90003)"), {rca, de, ate});
    ASSERT_GT(vendidoDemo, Decimal(0));
    ASSERT_GT(vendido, Decimal(0));
    // products sold this month, the demo's 90001 and 90003 among them, have a principal supplier
    for (int produto : {90001, 90003})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpeempparcod = 1 and fpetipo = 'P'"), produto), 1) << produto;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sd.vw_fat where fat_rca_cod = :0 and fat_emp_cod = 1 and fat_nf_dtemi between :1 and :2"
                                    " and fat_forn_cod is null"),
                     QVariantList{rca, de, ate}),
              0);
    const TParametrosHistoricoMeta p = ParametrosHistoricoMeta(tmaEmpresaRCA, 0, rca, Empresa, inicio, fim);
    auto q = AbrirConsulta(SQLHistoricoMeta(), ValoresHistoricoMeta(p));
    ASSERT_FALSE(q->vazia());
    // the invoicing counted holds every sale (and the returns, bonuses and transfers beside)
    EXPECT_GE(q->decimal(QStringLiteral("fat_vl")), vendido);
}

TEST_F(FinanceiroDemonstracaoTest, VendaAVistaDoBalcaoEmUmaParcela)
{
    // order 72, the counter's cash sale of the first customer on the plan "A VISTA"
    ASSERT_EQ(Texto(QStringLiteral("select plpgdes from pv join plpg on plpgcod = pvppcod where pvcod = 72")), QStringLiteral("A VISTA"));
    EXPECT_EQ(Texto(QStringLiteral("select array_to_string(p_dias, ';') || '|' || p_prorrog from pv, f_fat_condicao(pvcliparcod, pvppcod)"
                                   " where pvcod = 72")),
              QStringLiteral("0|0"));
    // the customer keeps its own condition on a term plan
    EXPECT_GT(Contar(QStringLiteral("select count(*) from clipp join plpg on plpgcod = clippppcod where clippparc = '10;40'"
                                    " and btrim(plpgcondicao) <> '0'")),
              0);
}

} // namespace
