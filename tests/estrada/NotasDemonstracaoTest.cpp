// The demo's invoices presented as NF-e and the operations that make titles: what the NF-e
// window and the finance windows read of them.
#include "estrada/EmissorNFeDemo.h"
#include "estrada/EstradaTeste.h"

#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

namespace {

class NotasDemonstracaoTest : public EstradaTeste {};

} // namespace

// The demo's sale operations that make titles give them an account: without one the titles'
// cheques are refused custody.
TEST_F(NotasDemonstracaoTest, OperacoesDeVendaComTitulosTemConta)
{
    EXPECT_EQ(Texto(QStringLiteral("select coalesce(string_agg(opnfcod::text, ',' order by opnfcod), '') from opnf "
                                   "where opnfnat = 'S' and opnfcpr = 'S' and (opnf_conta_id is null or opnf_cc_id is null)")),
              QString());
}

// Every invoice of the demo that has its NF-e row and no authorisation yet, as the NF-e
// window lists it: each builds, signs and validates.
TEST_F(NotasDemonstracaoTest, NotasDaDemonstracaoGeramNFeValida)
{
    EmissorNFeDemo emissor;
    ASSERT_TRUE(emissor.pronto());
    QList<int> notas;
    auto q = AbrirConsulta(QStringLiteral(
                               "select nf.nfcod from nf join nfe on nfe.nfenfcod = nf.nfcod join opnf on opnfcod = nf.nfopnfcod "
                               "where nf.nfempparcod = :0 and nf.nfsta in ('FT', 'IM') and coalesce(nfe.nfe_infprot_nprot, '') = '' "
                               "and trim(opnf.opnfesp) = 'NF' order by nf.nfcod"),
                           Empresa);
    for (q->primeiro(); !q->eof(); q->proximo()) notas << q->inteiro(QStringLiteral("nfcod"));
    ASSERT_FALSE(notas.isEmpty());
    for (int nf : notas) ConferirNFeDemo(emissor, nf);
}

// The demo's loading of layout 2 invoices not printed yet: its first print writes the three
// control copies to the desktop's Pedido.txt and marks them printed.
TEST_F(NotasDemonstracaoTest, CarregamentoDoLayout2ImprimeNoArquivo)
{
    DesktopTeste desktop(QStringLiteral("file"));
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    const int carregamento = ValorInteiro(SelecionarValor(QStringLiteral("select min(nfcarcod) from nf where nfempparcod = 1 and nfopnfcod = 2190")));
    ASSERT_GT(carregamento, 0);
    const int impressas = ImprimirNotasFiscais(QString::number(Empresa), TFiltroSQL{QStringLiteral("nfpvcarcod = :0"), {carregamento}}, {}, {}, {},
                                               QStringLiteral("S"), MarcadorArquivoNF, QString(), QStringLiteral("N"), QStringLiteral("EF"), 1, 0);
    EXPECT_EQ(impressas, 3);
    const QByteArray pedido = LerArquivo(PastaAreaTrabalho() + QStringLiteral("/Pedido.txt"));
    EXPECT_EQ(pedido.count("        PEDIDO: "), 3);
    EXPECT_EQ(pedido.count("QTDE DE ITENS: "), 3) << pedido.toStdString();
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nf where nfcarcod = :0 and nfsta = 'IM'"), carregamento)), 3);
}
