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

#include <QFile>
#include <QTemporaryDir>

namespace {

class NotasDemonstracaoTest : public EstradaTeste {};

} // namespace

// The counter's operation takes a number no invoice, title or document of the demo carries, and
// no series in use is behind a number the demo's own rows carry.
TEST_F(NotasDemonstracaoTest, SeriesEmUsoAlemDosNumerosDaDemonstracao)
{
    EXPECT_EQ(Texto(QStringLiteral(
                  "select coalesce(string_agg(e.ellaycod::text, ',' order by e.ellaycod), '') from el e where e.elseq > 0 and ("
                  " exists (select 1 from nf where nfempparcod = e.elempparcod and nfserie = e.elserie and nfnum > e.elseq)"
                  " or exists (select 1 from cpr where cprempparcod = e.elempparcod and cprdocserie = e.elserie and cprdocnum > e.elseq)"
                  " or exists (select 1 from doc where docempparcod = e.elempparcod and doc_notafiscal ~ '^[0-9]{1,9}$'"
                  " and cast(doc_notafiscal as integer) > e.elseq))")),
              QString());
    const int numero = Contar(QStringLiteral("select numero from f_seqnf(1, (select conf_opnf_pvvarejo from conf where confempparcod = 1))"));
    ASSERT_GT(numero, 0);
    EXPECT_EQ(Contar(QStringLiteral("select (select count(*) from nf where nfempparcod = 1 and nfnum = :0)"
                                    " + (select count(*) from cpr where cprempparcod = 1 and cprdocnum = :0)"
                                    " + (select count(*) from doc where docempparcod = 1 and (doc_notafiscal = cast(:0 as varchar)"
                                    " or docnum like cast(:0 as varchar) || '-%'))"),
                     QVariantList{numero, numero, numero, numero}),
              0)
        << numero;
}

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

// The demo's loading of the dot-matrix forms 19, 20 and 21, printed on each layout's printer:
// three jobs (the forms' set-up bytes), the count of each layout and the seven-instalment
// invoice named, all five invoices marked printed.
TEST_F(NotasDemonstracaoTest, CarregamentoDosFormularios19a21ImprimeNaFila)
{
    QTemporaryDir pasta;
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ncat >> \"$(dirname \"$0\")/trabalho\"\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    DefinirProgramaImpressao(lp);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    for (int i = 0; i < 3; ++i) r.responder(QStringLiteral("OK"));
    const int carregamento = ValorInteiro(SelecionarValor(QStringLiteral("select min(nfcarcod) from nf where nfempparcod = 1 and nfnum = 2330001")));
    ASSERT_GT(carregamento, 0);
    const int impressas = ImprimirNotasFiscais(QString::number(Empresa), TFiltroSQL{QStringLiteral("nfpvcarcod = :0"), {carregamento}}, {}, {}, {},
                                               QStringLiteral("S"), QString(), QString(), QStringLiteral("N"), QStringLiteral("EF"), 1, 0);
    DefinirProgramaImpressao(QString());
    EXPECT_EQ(impressas, 5);
    const QString textos = r.textos().join(u'|');
    EXPECT_TRUE(textos.contains(QStringLiteral("Foram impressas 2 Notas Fiscais.\nO formulário comporta 6 parcelas; as demais não foram impressas nas "
                                               "notas fiscais: 2330002-1 (7 parcelas)."))) << textos.toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Foi impressa 1 Nota Fiscal."))) << textos.toStdString();
    const QByteArray job = LerArquivo(pasta.filePath(QStringLiteral("trabalho")));
    EXPECT_EQ(job.count(QByteArray("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x4f\x1b\x2b\x58", 14)), 1);
    EXPECT_EQ(job.count(QByteArray("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x4f\x1b\x43\x58", 14)), 2);
    EXPECT_TRUE(job.contains("CESTA BASICA FAMILIA DEMO"));
    EXPECT_TRUE(job.contains("Dev.NF:001234-1"));
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nf where nfcarcod = :0 and nfsta = 'IM'"), carregamento)), 5);
}
