// The demo's rows that the roads of goods entry, blind conference, invoicing, effectivation and
// CT-e walk: each can reach its end on a freshly loaded demo.
#include "estrada/CTeDemonstracao.h"
#include "estrada/EstradaTeste.h"

#include "edocs/cte/EscritorCTe.h"
#include "edocs/cte/SelecaoNotasCTe.h"
#include "edocs/cte/ServicoCTe.h"
#include "framework/core/Excecao.h"
#include "framework/documents/ChaveNFe.h"
#include "framework/db/Consulta.h"
#include "logistics/conference/LiberacaoConfCega.h"
#include "logistics/loadings/RetiradaNotasCarregamento.h"


namespace {

class CarregamentosPedidosCTeDemonstracaoTest : public EstradaTeste {};

} // namespace

// Every open purchase order: its total is the sum of its lines (packaging unit value x
// quantity), its plan and charge type are set, and its instalments add up to the total.
TEST_F(CarregamentosPedidosCTeDemonstracaoTest, PedidosDeCompraSomamSuasLinhasComPlanoECobranca)
{
    ASSERT_GT(Contar(QStringLiteral("select count(*) from pc where pcsta = 'AA'")), 0);
    const auto q = AbrirConsulta(QStringLiteral(
        "select p.pccod, p.pcvt, coalesce((select sum(i.pcivl * i.pciqtde) from pci i where i.pcipccod = p.pccod and i.pcipcempparcod = p.pcempparcod), 0) as linhas, "
        "coalesce((select sum(g.pcpgvalor) from pcpg g where g.pcpgpccod = p.pccod and g.pcpgpcempparcod = p.pcempparcod), 0) as parcelas, "
        "coalesce(p.pcplpgcod, 0) as plano, coalesce(p.pctccod, 0) as cobranca from pc p where p.pcsta = 'AA' order by p.pccod"));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int pedido = q->inteiro(QStringLiteral("pccod"));
        EXPECT_EQ(q->decimal(QStringLiteral("pcvt")), q->decimal(QStringLiteral("linhas"))) << "order " << pedido;
        EXPECT_EQ(q->decimal(QStringLiteral("parcelas")), q->decimal(QStringLiteral("pcvt"))) << "order " << pedido;
        EXPECT_GT(q->inteiro(QStringLiteral("plano")), 0) << "order " << pedido;
        EXPECT_GT(q->inteiro(QStringLiteral("cobranca")), 0) << "order " << pedido;
    }
    // the goods entry's order: three lines of 10 x 10,00
    EXPECT_EQ(Numero(QStringLiteral("select pcvt from pc where pcobs = 'Pedido de demonstração da entrada com pedido.'")), Decimal(300));
}

// The blind conference's loading: every item of its order has a tax group with a CFOP for the
// sale, so the loading invoices once its conference is released.
TEST_F(CarregamentosPedidosCTeDemonstracaoTest, CarregamentoDaConferenciaCegaTemTributacao)
{
    const int carregamento = ValorInteiro(SelecionarValor(QStringLiteral("select carcod from car where carobs = 'DEMO - CONFERENCIA CEGA'")));
    ASSERT_GT(carregamento, 0);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod "
                  "join par p on p.parcod = pvcliparcod left join mun m on m.muncod = p.parmuncod left join cli c on c.cliparcod = pvcliparcod "
                  "where pvcarcod = :0 and coalesce(f_fat_cfop_item(f_fat_grupo_item(pvempparcod, pviprocod, pvcliparcod, pvopnfcod, m.munufsigla), "
                  "pvopnfcod, coalesce(c.clicontricms, 'N') = 'S', true), 0) = 0"),
                     carregamento),
              0);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from pv where pvcarcod = :0"), carregamento), 0);
}

// The blind conference counts one less of the first product than its order served: once
// released, the loading's invoice bills what went on the vehicle (3 x 132,00, not 4) and draws
// the batches the item was loaded from.
TEST_F(CarregamentosPedidosCTeDemonstracaoTest, NotaDaConferenciaCegaFaturaOCarregado)
{
    const int carregamento = ValorInteiro(SelecionarValor(QStringLiteral("select carcod from car where carobs = 'DEMO - CONFERENCIA CEGA'")));
    ASSERT_GT(carregamento, 0);
    const int pedido = ValorInteiro(SelecionarValor(QStringLiteral("select min(pvcod) from pv where pvcarcod = :0"), carregamento));
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from pvilote where pvilotepvipvcod = :0 and pviloteprocod = 91341"), pedido), 2);
    TLiberacaoConfCega l;
    l.Empresa = Empresa;
    l.Carregamento = carregamento;
    l.Volumes = {{pedido, 8}};
    l.Acao = QStringLiteral("ANÁLISE DE CONFERÊNCIA CEGA [v15.04.09.02]");
    l.Itens = {{pedido, 91341, 91341, Decimal(3)}, {pedido, 91342, 91342, Decimal(3)}, {pedido, 91342, 91343, Decimal(2)}};
    ASSERT_EQ(GravarLiberacaoConferencia(l), QString());
    const int nota = ValorInteiro(SelecionarValor(
        QStringLiteral("select nfcod from f_realizar_faturamento(:0, :1, :2, 0, localtimestamp, localtimestamp, 0, 0, 0)"),
        QVariantList{UsuarioDemo, Empresa, pedido}));
    ASSERT_GT(nota, 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfiprocod || 'x' || nfiqtde::int || '=' || nfivl, ' ' order by nfiseq) "
                                                        "from nfi where nfinfcod = :0"), nota)),
              QStringLiteral("91341x3=396.00 91342x3=237.00 91342x2=156.00"));
    EXPECT_EQ(Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota), Decimal(789));
    // the batch left with nothing loaded is not drawn
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfilotelotecod || ':' || nfiloteqtde::int, ' ' order by nfilotelotecod) "
                                                        "from nfilote where nfilotenfcod = :0"), nota)),
              ValorTexto(SelecionarValor(QStringLiteral("select min(pvilotelotecod) || ':3' from pvilote where pvilotepvipvcod = :0 "
                                                        "and pviloteprocod = 91341"), pedido)));
}

// The dispatched loading of invoices 991401 to 991403: each invoice of an electronic operation
// has its authorisation protocol, and each has its receivable title linked, with the invoice
// number and the instalments' labels, so the loading can be effectivated; none shows the empty
// date.
TEST_F(CarregamentosPedidosCTeDemonstracaoTest, CarregamentoDespachadoPodeSerEfetivado)
{
    const int carregamento = ValorInteiro(SelecionarValor(QStringLiteral("select min(nfpvcarcod) from nf where nfempparcod = 1 and nfnum = 991401")));
    ASSERT_GT(carregamento, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcarcod = :0 and nfempparcod = 1"), carregamento), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf join opnf on opnfcod = nfopnfcod where nfpvcarcod = :0 and nfempparcod = 1 "
                                    "and opnfsta <> 'G' and coalesce(opnfesp, '') = 'NF' and not exists (select 1 from nfe where nfenfcod = nfcod "
                                    "and coalesce(trim(nfe_infprot_nprot), '') <> '')"),
                     carregamento),
              0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcarcod = :0 and nfempparcod = 1 "
                                    "and not exists (select 1 from cpr where cprnfcod = nfcod and cprempparcod = nfempparcod)"),
                     carregamento),
              0);
    // the split documents take the invoice number and the instalment label from them
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf join cpr on cprnfcod = nfcod and cprempparcod = nfempparcod"
                                    " join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod where nfpvcarcod = :0"
                                    " and nfempparcod = 1 and (coalesce(cpr_notafiscal, '') <> nfnum::text or coalesce(trim(cprpgparc), '') = '')"),
                     carregamento),
              0);
    // the removal list shows each invoice's issue date
    const QList<TNotaRetirada> notas = ListarNotasRetirada(carregamento, Empresa);
    ASSERT_FALSE(notas.isEmpty());
    for (const TNotaRetirada &n : notas) {
        EXPECT_TRUE(n.nfdemi.isValid()) << n.nfnum;
        EXPECT_NE(n.nfdemi, QDate(1500, 1, 1)) << n.nfnum;
    }
}

// No demo invoice lacks its issue date: no list or print shows 01/01/1500.
TEST_F(CarregamentosPedidosCTeDemonstracaoTest, NotasDaDemonstracaoTemDataDeEmissao)
{
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdemi is null or nfdtemi is null or nfdemi = date '1500-01-01'")), 0);
}

// The CT-e authorised in the demo carries invoices worth its goods' value (950,00), each with its
// NF-e key, and builds its XML; the CT-e settings sign with the demo company's certificate.
TEST_F(CarregamentosPedidosCTeDemonstracaoTest, CTeAutorizadoTemNotasEXMLECertificado)
{
    const int cte = ValorInteiro(SelecionarValor(QStringLiteral("select ctecod from cte where cteempparcod = 1 and ctenum = 3180 and cteserie = '1'")));
    ASSERT_GT(cte, 0);
    EXPECT_EQ(Numero(QStringLiteral("select coalesce(sum(nfvl), 0) from nf where nfctecod = :0"), cte), Decimal(950));
    EXPECT_EQ(Numero(QStringLiteral("select ctevlmerc from cte where ctecod = :0"), cte), Decimal(950));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf left join nfe on nfenfcod = nfcod where nfctecod = :0 "
                                    "and length(regexp_replace(coalesce(nfechave, ''), '[^0-9]', '', 'g')) <> 44"),
                     cte),
              0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select length(ctexmlchave) from ctexml where ctexmlctecod = :0"), cte)), QStringLiteral("44"));
    TDocumentoCTe d;
    ASSERT_NO_FATAL_FAILURE(CarregarCTeDemonstracao(cte, d));
    EXPECT_EQ(d.chavesNFe.size(), 2);
    const QStringList estrutura = VerificarEstruturaCTe(EscreverCTe(d), false);
    EXPECT_TRUE(estrutura.isEmpty()) << estrutura.join(u'|').toStdString();
    // a new CT-e of the same recipient is offered today's invoices no CT-e carries, never this
    // one's
    TFiltroNotasCTe f;
    f.statusOperacao = QStringLiteral("C");
    f.destinatario = ValorInteiro(SelecionarValor(QStringLiteral("select ctedestparcod from cte where ctecod = :0"), cte));
    f.empresa = 1;
    f.inicio = f.fim = QDate::currentDate();
    QList<int> oferecidas;
    for (const TNotaSelecaoCTe &n : SelecionarNotasCTe(f)) {
        oferecidas << n.nota.nfnum;
        EXPECT_TRUE(ValidarChaveNFe(n.nota.chave.right(44))) << n.nota.nfnum;
    }
    EXPECT_EQ(oferecidas, (QList<int>{31803, 31804}));
    // a new CT-e signs without a serial typed: the settings hold the NF-e's
    const QString serie = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(trim(confcte_cert_num_serie), '') from confcte where confcteempparcod = 1")));
    EXPECT_FALSE(serie.isEmpty());
    EXPECT_EQ(serie, ValorTexto(SelecionarValor(QStringLiteral("select trim(conf_cert_num_serie) from conf where confempparcod = 1"))));
}

// Every demo purchase order line has its entry multiple, and each order's gross value is the
// sum of its lines: the order window shows each line's total.
TEST_F(CarregamentosPedidosCTeDemonstracaoTest, PedidosDeCompraTemMultiploEValorBruto)
{
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pci where coalesce(pcimultentr, 0) = 0")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc p where p.pcvt_bruto is distinct from (select sum(i.pciprcompra) from pci i "
                                    "where i.pcipccod = p.pccod and i.pcipcempparcod = p.pcempparcod)")),
              0);
}

// The demo's invoices bill their items: none shows a products' value of zero against its
// total, the dispatched loading's items have their packaging, unit and unit value, and the sale
// invoices the CT-e offers have items to read the predominant product from.
TEST_F(CarregamentosPedidosCTeDemonstracaoTest, NotasDaDemonstracaoFaturamSeusItens)
{
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfvl > 0 and coalesce(nfvlpro, 0) = 0 "
                                    "and exists (select 1 from nfi where nfinfcod = nfcod)")),
              0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi join nf on nfcod = nfinfcod where nfempparcod = 1 and nfnum between 991401 and 991403 "
                                    "and (nfiuvecod is null or coalesce(trim(nfiuveun), '') = '' or coalesce(nfivlunit, 0) = 0)")),
              0);
    EXPECT_EQ(Numero(QStringLiteral("select nfvlpro from nf where nfempparcod = 1 and nfnum = 991403")), Decimal(350));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'S' "
                                    "where nfempparcod = 1 and nfsta = 'FT' and nfvl > 0 and nfparcod is not null "
                                    "and not exists (select 1 from nfi where nfinfcod = nfcod)")),
              0);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from nfi join nf on nfcod = nfinfcod where nfempparcod = 1 and nfnum = 48801")), 0);
}
