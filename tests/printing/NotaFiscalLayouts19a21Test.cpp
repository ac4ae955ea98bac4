// The invoice forms of layouts 19, 20 and 21 on the text engine: the bytes against goldens,
// paging, instalments, baskets, the refusals, and the dispatcher's runs to a stub queue and to
// the desktop file with their printed marks.
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/MotorNotaTexto.h"
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "framework/output/FormImpressoras.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"
#include "printing/NotaFiscalTextoTeste.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/Gabarito.h"
#include "support/OutraEstacaoTeste.h"
#include "support/ProgramaLpTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"
#include "support/ArquivoForaTeste.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>

namespace {

class NotaFiscalLayouts19a21Test : public EscritaNotasTextoTeste {
protected:
    static constexpr int Empresa = 38001;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = 38010;
        for (const char *sql :
             {"insert into mun (muncod, mundes, munufsigla) values (38501, 'GOIANIA', 'GO'), (38502, 'SAO PAULO', 'SP') on conflict do nothing",
              "update uf set ufie = '1099887766' where ufsigla = 'SP'",
              "insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parmuncod, parcel, parrua, parbai) values"
              " (38001, 'EMPRESA L19', '', '11222333000181', '100200300', 38501, '', '', ''), (38010, 'USUARIO', '', '', '', 38501, '', '', ''),"
              " (38020, 'MERCADO SÃO JOSÉ LTDA', 'SAO JOSE', '12345678000195', '101234567', 38501, '', '', ''),"
              " (38021, 'ATACADO PAULISTA LTDA', 'PAULISTA', '98765432000110', '111222333', 38502, '', '', ''),"
              " (38030, 'CARLOS VENDEDOR', 'CARLOS', '', '', 38501, '62999990000', '', ''),"
              " (38040, 'TRANSPORTES RAPIDO LTDA', '', '33444555000166', '102030', 38501, '', 'AV BRASIL', 'CENTRO')"
              " on conflict do nothing",
              "insert into emp (empparcod) values (38001) on conflict do nothing",
              "insert into conf (confempparcod, confmensnf) values (38001, 'OBRIGADO PELA PREFERÊNCIA') on conflict do nothing",
              "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, clicepent, clifoneent, clicontricms)"
              " values (38020, 38501, 'RUA 10, 200', 'CENTRO', '74000000', '6232220000', 'S'),"
              " (38021, 38502, 'RUA AUGUSTA, 5', 'CONSOLACAO', '01305000', '1133334444', 'S') on conflict do nothing",
              "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (38119, 'VENDA MERCANTIL', 'VE', 'S', 'GC'),"
              " (38120, 'VENDA ATACADO', 'VE', 'S', 'GC'), (38121, 'VENDA CESTA BASICA', 'VE', 'S', 'GC'), (214, 'REMESSA', 'VE', 'S', 'GC')"
              " on conflict do nothing",
              "insert into lay (laycod, laydes) values (19, 'NF 19'), (20, 'NF 20'), (21, 'NF 21') on conflict do nothing",
              "insert into el (elempparcod, ellaycod, elimp, elqinf) values (38001, 19, 'fila19', 10), (38001, 20, 'fila20', 10), (38001, 21, 'fila21', 10)"
              " on conflict (elempparcod, ellaycod) do update set elimp = excluded.elimp, elqinf = excluded.elqinf",
              "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (38001, 38119, 19), (38001, 38120, 20), (38001, 38121, 21), (38001, 214, 20)"
              " on conflict do nothing",
              "insert into tc (tccod, tcdes, tctdoc) values (38701, 'BOLETO', 'BO') on conflict do nothing",
              "insert into pro (procod, prodes, proref) values (38201, 'ARROZ TIPO 1 5KG', 'A5'), (38202, 'FEIJÃO CARIOCA 1KG', 'F1'),"
              " (38203, 'ÓLEO DE SOJA 900ML', 'O9'), (38204, 'AÇÚCAR CRISTAL 5KG', 'AC'), (38205, 'MACARRAO ESPAGUETE 500G', 'M5') on conflict do nothing",
              "insert into car (carcod, carempparcod, carparcod) values (4321, 38001, 38040) on conflict do nothing",
              "insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod, pvpedcli) values (38300, 38001, 'FT', 38030, 38020, 'PC-77')"
              " on conflict do nothing",
              "insert into cesta (cesta_id, cesta_descricao, cesta_cst, cesta_aliq_icmse, cesta_cfope, cesta_aliq_icmsi, cesta_cfopi)"
              " values (38901, 'CESTA BASICA FAMILIA', '040', 7, 5102, 12, 6102) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }

    // An invoice of the operation with `itens` items (product 38201 + i % 5, quantity i + 1,
    // sold at 10 each, a discount of 1 on the first), and `parcelas` instalments of 25.
    static int Nota(int operacao, int nfnum, int itens, int parcelas, const QString &obs = QString(), int carregamento = 4321, int cliente = 38020)
    {
        const int nfcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms,"
                           " nfpesobruto, nfpesoliq, nfcarcod, nfobs, nftipofrete)"
                           " values (:0, :1, :2, '1', 'FT', :3, date '2026-12-01', date '2026-12-02', 150, 150, 150, 18, 12.5, 12, :4, :5, 'C') returning nfcod"),
            QVariantList{Empresa, cliente, nfnum, operacao, carregamento, obs}));
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfi_val_vendido, nfipuveun, nfiseq, nfigtcfopcod,"
                                       " nfigtcst, nfialiqicms, nfivdesc)"
                                       " select :0, 38300, 38201 + (i % 5), i + 1, 10 * (i + 1), 10, 'UN', i, 5102, '000', 18, case when i = 0 then 1 else 0 end"
                                       " from generate_series(0, :1 - 1) i"),
                        QVariantList{nfcod, itens});
        const int cpr = 38000000 + nfnum;
        ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo, cprdocnum, cprdocserie) values (:0, :1, :2, 'CRC', :3, '1')"),
                        QVariantList{cpr, Empresa, cliente, nfnum});
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgtccod)"
                                       " select :0, :1, n, date '2026-12-01' + 30 * n, 25, 'A', 38701 from generate_series(1, :2) n"),
                        QVariantList{Empresa, cpr, parcelas});
        return nfcod;
    }
    static int LinhasIM(int nf, bool abertas = true)
    {
        return Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie"
                                     " and nfsnfparcod = nfparcod where nfcod = :0 and nfsnfsta = 'IM'") +
                          (abertas ? QStringLiteral(" and nfsdhf is null") : QString()),
                      nf);
    }
};

// ---- the bytes ---------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts19a21Test, Layout19ArquivoIgualAoGabarito)
{
    const int nf = Nota(38119, 1901, 3, 2, QStringLiteral("ENTREGAR NA DOCA 2 - ATENÇÃO"));
    const QByteArray dados = Escrever(19, {nf}, false);
    CompararComGabarito(dados, CaminhoGabarito(__FILE__, QStringLiteral("nf-layout19.txt")));
}

TEST_F(NotaFiscalLayouts19a21Test, Layout20E21IguaisAosGabaritos)
{
    const struct {
        int layout, operacao, numero;
        bool impressora;
        const char *gabarito;
    } casos[] = {{20, 38120, 2001, true, "nf-layout20-impressora.txt"}, {21, 38121, 2101, false, "nf-layout21.txt"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.layout);
        const int nf = Nota(c.operacao, c.numero, 3, 4);
        CompararComGabarito(Escrever(c.layout, {nf}, c.impressora), CaminhoGabarito(__FILE__, QString::fromLatin1(c.gabarito)));
    }
}

TEST_F(NotaFiscalLayouts19a21Test, BytesDeImpressoraPorLayout)
{
    const QByteArray setup19("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x4f\x1b\x2b\x58", 14);
    const QByteArray setup2021("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x4f\x1b\x43\x58", 14);
    const QByteArray cabecalho("\x1b\x4a\x01", 3);
    const struct {
        int layout, operacao;
        bool impressora;
        QByteArray inicio;
        int avancos;   // form feeds of two one-page invoices
        bool escJ;
    } casos[] = {{19, 38119, true, setup19 + cabecalho, 2, true},  {19, 38119, false, cabecalho, 2, true},
                 {20, 38120, true, setup2021 + cabecalho, 2, true}, {21, 38121, true, setup2021 + cabecalho, 2, true},
                 {21, 38121, false, QByteArray(" \r\n"), 0, false}};
    int numero = 3000;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.layout) + (c.impressora ? " fila" : " arquivo"));
        const int a = Nota(c.operacao, ++numero, 2, 1);
        const int b = Nota(c.operacao, ++numero, 2, 1);
        const QByteArray d = Escrever(c.layout, {a, b}, c.impressora);
        EXPECT_TRUE(d.startsWith(c.inicio)) << d.left(20).toHex().toStdString();
        EXPECT_EQ(d.count('\x0c'), c.avancos);
        EXPECT_EQ(d.count(cabecalho), c.escJ ? 2 : 0);
        EXPECT_EQ(d.count('\x0e'), 0);   // no SO through the line addressing
        if (c.avancos) { EXPECT_TRUE(d.endsWith("\r\n\x0c")); }
    }
}

// Layout 19's uncounted line: line 6 prints on physical line 7 (plus the header's ESC J 1).
TEST_F(NotaFiscalLayouts19a21Test, Layout19LinhaNaoContadaEMargem)
{
    const QStringList l = Linhas(Escrever(19, {Nota(38119, 1910, 1, 0)}, false));
    ASSERT_GT(l.size(), 20);
    EXPECT_EQ(l[0], QStringLiteral("\x1bJ\x01 "));
    EXPECT_TRUE(l[1].startsWith(QString(22 + 67, u' ') + QStringLiteral("X")));
    EXPECT_TRUE(l[1].endsWith(QStringLiteral("001910")));
    EXPECT_EQ(l[2], QString());
    EXPECT_TRUE(l[6].startsWith(QString(22, u' ') + QStringLiteral("VENDA MERCANTIL"))) << l[6].toStdString();
    // the customer line: name and code, CNPJ punctuated, issue date
    EXPECT_TRUE(l[9].contains(QStringLiteral("MERCADO SÃO JOSÉ LTDA - 38020"))) << l[9].toStdString();
    EXPECT_TRUE(l[9].contains(QStringLiteral("12.345.678/0001-95")));
    EXPECT_TRUE(l[9].endsWith(QStringLiteral("01/12/2026")));
}

// ---- paging ------------------------------------------------------------------------------

// Items per form 10 (threshold 8). Layout 19's notes flow into one paragraph: one line here,
// two with the long observation, so the line count is items + 1 (or + 2).
TEST_F(NotaFiscalLayouts19a21Test, QuebraDePagina)
{
    const QString longa = QString(QStringLiteral("PALAVRA ")).repeated(16);
    const struct {
        int itens;
        bool obsLonga;
        int folhas;        // pages printed
        int itensFolha1;   // item lines before the first break
    } casos[] = {
        {9, false, 1, 9},   // line count 10 = items per form: never breaks
        {8, false, 2, 8},   // one line fewer: breaks before the notes line, and says 02/02 (not 02/01)
        {9, true, 2, 8},    // nine items and two notes lines: breaks before the last item
        {7, false, 1, 7},
        {20, false, 3, 8},
    };
    int numero = 3100;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.itens) + (c.obsLonga ? " longa" : ""));
        const QByteArray d = Escrever(19, {Nota(38119, ++numero, c.itens, 1, c.obsLonga ? longa : QString())}, true);
        EXPECT_EQ(d.count('\x0c'), c.folhas);   // one per page break and one after the invoice
        EXPECT_EQ(d.count(" Continua "), c.folhas - 1);
        const int marca = d.indexOf(" Continua ");
        EXPECT_EQ(d.left(marca < 0 ? d.size() : marca).count("5102 000  UN"), c.itensFolha1);
        for (int p = 1; p <= c.folhas; ++p)
            EXPECT_TRUE(d.contains(QStringLiteral("FOLHA %1/%2").arg(p, 2, 10, QLatin1Char('0')).arg(c.folhas, 2, 10, QLatin1Char('0')).toLatin1()))
                << d.toStdString();
    }
}

// Two-page invoices against their goldens: layout 19 with one item line fewer than items per
// form breaks before its last item (continuation footer, FOLHA 02/02); layout 20 with a full
// page of items breaks once before its notes (the notes' shorter mark).
TEST_F(NotaFiscalLayouts19a21Test, PaginasIguaisAosGabaritos)
{
    const int nf19 = Nota(38119, 3901, 8, 1);
    CompararComGabarito(Escrever(19, {nf19}, true), CaminhoGabarito(__FILE__, QStringLiteral("nf-layout19-duas-folhas.txt")));
    const int nf20 = Nota(38120, 3902, 8, 1);
    ExecutarComando(QStringLiteral("update nfi set nfigtmens = 'ICMS RECOLHIDO ANTERIORMENTE POR SUBSTITUICAO TRIBUTARIA CONFORME O REGULAMENTO DO ICMS DO ESTADO' || nfiseq"
                                   " where nfinfcod = :0 and nfiseq < 3"),
                    nf20);
    const QByteArray d20 = Escrever(20, {nf20}, true);
    CompararComGabarito(d20, CaminhoGabarito(__FILE__, QStringLiteral("nf-layout20-duas-folhas.txt")));
    EXPECT_TRUE(d20.contains(RepetirCaractere(QLatin1Char('*'), 105).toLatin1() + " Continua ******\r\n"));
    EXPECT_FALSE(d20.contains(RepetirCaractere(QLatin1Char('*'), 119).toLatin1() + " Continua "));
    EXPECT_TRUE(d20.contains("FOLHA 02/02"));
}

TEST_F(NotaFiscalLayouts19a21Test, ObservacoesAposPaginaCheiaQuebramUmaVez)
{
    // 8 items fill the threshold; long notes (four lines of 115) follow: one break, before the first
    const QString obs = QString(QStringLiteral("PALAVRA ")).repeated(55);
    const QByteArray d = Escrever(19, {Nota(38119, 3201, 8, 1, obs)}, true);
    EXPECT_EQ(d.count(" Continua "), 1);
    const QStringList l = Linhas(d);
    int marca = -1, primeiraNota = -1;
    for (int i = 0; i < l.size(); ++i) {
        if (marca < 0 && l[i].contains(QStringLiteral(" Continua "))) marca = i;
        if (primeiraNota < 0 && l[i].contains(QStringLiteral("PALAVRA"))) primeiraNota = i;
    }
    EXPECT_GT(primeiraNota, marca);
    EXPECT_TRUE(d.contains("FOLHA 02/02"));
}

TEST_F(NotaFiscalLayouts19a21Test, TotalDePaginasPelaRegraDeQuebra)
{
    const auto corpo = [](int itens, int notas) {
        QList<TLinhaCorpoNota> c;
        for (int i = 0; i < itens; ++i) c.append({TLinhaCorpoNota::Item, i, {}, {}});
        for (int i = 0; i < notas; ++i) c.append({TLinhaCorpoNota::Observacao, -1, QStringLiteral("x"), {}});
        return c;
    };
    const struct {
        int itens, notas, porForm, folga, paginas;
    } casos[] = {{10, 0, 10, 2, 1}, {9, 0, 10, 2, 2}, {8, 0, 10, 2, 1}, {8, 5, 10, 2, 2}, {9, 0, 10, 1, 1}, {17, 0, 10, 2, 3}, {0, 1, 10, 2, 1}};
    for (const auto &c : casos)
        EXPECT_EQ(TotalPaginasNota(corpo(c.itens, c.notas), c.porForm, c.folga), c.paginas) << c.itens << "/" << c.notas << "/" << c.folga;
}

// Seven instalments: six on lines 16 and 17 (physically 17 and 18), the seventh left out and
// named in the run's result.
TEST_F(NotaFiscalLayouts19a21Test, SeteParcelasImprimemSeis)
{
    TResultadoNotasTexto r;
    const QStringList l = Linhas(Escrever(19, {Nota(38119, 3301, 1, 7)}, false, &r));
    EXPECT_TRUE(l[16].startsWith(QString(22, u' ') + QStringLiteral("1        "))) << l[16].toStdString();
    EXPECT_TRUE(l[16].contains(QStringLiteral("31/12/2026")));
    EXPECT_TRUE(l[17].startsWith(QString(22, u' ') + QStringLiteral("4        "))) << l[17].toStdString();
    EXPECT_TRUE(l[17].contains(QStringLiteral("31/03/2027")));
    EXPECT_TRUE(l[17].contains(QStringLiteral("30/05/2027")));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("29/06/2027")));
    EXPECT_EQ(r.parcelasOmitidas, QStringList{QStringLiteral("003301-1 (7 parcelas)")});
    EXPECT_EQ(MensagemParcelasOmitidas(r.parcelasOmitidas, 6),
              QStringLiteral("O formulário comporta 6 parcelas; as demais não foram impressas nas notas fiscais: 003301-1 (7 parcelas)."));
}

// ---- items -------------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts19a21Test, QuantidadeZeroEDescontoSobreTotalZero)
{
    const int nf = Nota(38119, 3401, 1, 0);
    ExecutarComando(QStringLiteral("update nfi set nfiqtde = 0, nfi_val_vendido = 0 where nfinfcod = :0"), nf);
    const QStringList l = Linhas(Escrever(19, {nf}, false));
    const QString item = l.value(25);
    // code, description, CFOP, CST, unit, quantity 000, unit 0,00, total 0,00, discount 0,0 %, 1,00, rate 18
    EXPECT_EQ(item, QString(22, u' ') + QStringLiteral("38201   ARROZ TIPO 1 5KG") + QString(34, u' ') + QStringLiteral("5102 000  UN ") +
                        QStringLiteral("   000    0,00       0,00  0,0      1,00 18"))
        << item.toStdString();
    const int nf20 = Nota(38120, 3402, 1, 0);
    ExecutarComando(QStringLiteral("update nfi set nfiqtde = 0 where nfinfcod = :0"), nf20);
    EXPECT_TRUE(Escrever(20, {nf20}, false).contains("       000          0,00            0,00   18"));
}

TEST_F(NotaFiscalLayouts19a21Test, Layout20Operacao214SemDataEHoraDeSaida)
{
    const struct {
        int layout, operacao;
        bool saida;
    } casos[] = {{20, 214, false}, {20, 38120, true}, {21, 38121, true}};
    int numero = 3500;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.operacao);
        const QStringList l = Linhas(Escrever(c.layout, {Nota(c.operacao, ++numero, 1, 0)}, false));
        const QString l20 = l.value(19), l23 = l.value(22);
        EXPECT_EQ(l20.endsWith(QStringLiteral("02/12/2026")), c.saida) << l20.toStdString();
        EXPECT_EQ(l23.endsWith(QStringLiteral("14:05:09")), c.saida) << l23.toStdString();
        EXPECT_TRUE(l20.contains(QStringLiteral("74000000")));
        EXPECT_TRUE(l23.contains(QStringLiteral("101234567")));
        EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral("Carregamento: 4321")));
    }
}

// The notes of layouts 20 and 21: the observation only for the return types, the tax messages
// of a contributing customer's items (of a supplier's on a return), the company's message;
// the CFOP field "Diversos" with two CFOPs; the substitute registration of the customer's state.
TEST_F(NotaFiscalLayouts19a21Test, NotasCfopEInscricaoSubstituto)
{
    ExecutarComando(QStringLiteral("insert into forn (forparcod) values (38040) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (38122, 'DEVOLUCAO DE COMPRA', 'DF', 'S', 'GC')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (38001, 38122, 20) on conflict do nothing"));
    const struct {
        int operacao, cliente;
        const char *contribuinte;
        bool observacao, mensagemFiscal;
        const char *cfop, *substituto;
    } casos[] = {
        {38120, 38020, "S", false, true, "Diversos", ""},
        {38120, 38021, "N", false, false, "Diversos", "1099887766"},
        {38122, 38040, "S", true, true, "Diversos", ""},
    };
    int numero = 5100;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.operacao * 100000 + c.cliente);
        ExecutarComando(QStringLiteral("update cli set clicontricms = :0 where cliparcod = :1"), QVariantList{QString::fromLatin1(c.contribuinte), c.cliente});
        const int nf = Nota(c.operacao, ++numero, 2, 0, QStringLiteral("MERCADORIA COM AVARIA"), 4321, c.cliente);
        ExecutarComando(QStringLiteral("update nfi set nfigtmens = 'ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA', nfigtcfopcod = 5102 + nfiseq * 1000"
                                       " where nfinfcod = :0"),
                        nf);
        const QStringList l = Linhas(Escrever(20, {nf}, false));
        const QString texto = l.join(u'\n');
        EXPECT_EQ(texto.contains(QStringLiteral("MERCADORIA COM AVARIA")), c.observacao);
        EXPECT_EQ(texto.contains(QStringLiteral("ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA")), c.mensagemFiscal);
        EXPECT_TRUE(texto.contains(QStringLiteral("OBRIGADO PELA PREFERÊNCIA")));
        // line 13: description (47), CFOP (6, centred, cut), substitute registration (30, centred)
        EXPECT_EQ(l.value(12).mid(3 + 47, 6), AlinharTexto(QString::fromLatin1(c.cfop), 6, QStringLiteral("c"), true));
        EXPECT_EQ(l.value(12).mid(3 + 53).trimmed(), QString::fromLatin1(c.substituto));
    }
    ExecutarComando(QStringLiteral("update cli set clicontricms = 'S' where cliparcod in (38020, 38021)"));
}

// ---- baskets (layout 21) -----------------------------------------------------------------

class CestaLayout21Test : public NotaFiscalLayouts19a21Test {
protected:
    // An invoice of five items: the first three from the order's basket; with cestaNaNota the
    // invoice's items carry it too (2 baskets).
    int NotaCesta(int numero, bool cestaNaNota, int cliente = 38020)
    {
        const int nf = Nota(38121, numero, 5, 1, QString(), 4321, cliente);
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pvi_cesta_id) select 38300, 38001, p, 0, case when p <= 38203 then 38901 else 0 end"
                                       " from generate_series(38201, 38205) p where not exists (select 1 from pvi where pvipvcod = 38300 and pviprocod = p)"));
        if (cestaNaNota) {
            ExecutarComando(QStringLiteral("update nfi set nfi_cesta_id = 38901 where nfinfcod = :0 and nfipprocod <= 38203"), nf);
            ExecutarComando(QStringLiteral("update nf set nf_qtde_cestas = 2 where nfcod = :0"), nf);
        }
        return nf;
    }
    static QStringList Corpo(const QByteArray &d)
    {
        const QStringList l = Linhas(d);
        QStringList c;
        for (int i = 32; i < l.size() && !l[i].trimmed().isEmpty(); ++i) c << l[i];
        return c;
    }
};

TEST_F(CestaLayout21Test, ResumoComponentesEDemaisItens)
{
    const struct {
        int cliente;
        const char *cfop, *aliquota;
    } casos[] = {{38020, "5102", "07"}, {38021, "6102", "12"}};
    int numero = 3600;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cliente);
        const QStringList corpo = Corpo(Escrever(21, {NotaCesta(++numero, true, c.cliente)}, false));
        ASSERT_GE(corpo.size(), 6);
        // basket total: items 1..3 at 10 x quantity (1, 2, 3) = 60; 2 baskets: unit 30,00
        EXPECT_EQ(corpo[0].toStdString(), (QStringLiteral("   38901   CESTA BASICA FAMILIA") + QString(41, u' ') +
                                            AlinharTexto(QString::fromLatin1(c.cfop), 7, QStringLiteral("c"), true) +
                                            QStringLiteral("   040   UN         002         30,00           60,00   ") + QString::fromLatin1(c.aliquota))
                                               .toStdString());
        // the components: code and description only, in item order (description)
        EXPECT_EQ(corpo[1].trimmed(), QStringLiteral("38201   ARROZ TIPO 1 5KG"));
        EXPECT_EQ(corpo[2].trimmed(), QStringLiteral("38202   FEIJÃO CARIOCA 1KG"));
        EXPECT_EQ(corpo[3].trimmed(), QStringLiteral("38203   ÓLEO DE SOJA 900ML"));
        // then the other items as normal lines
        EXPECT_TRUE(corpo[4].contains(QStringLiteral("AÇÚCAR CRISTAL 5KG"))) << corpo[4].toStdString();
        EXPECT_TRUE(corpo[5].contains(QStringLiteral("MACARRAO ESPAGUETE 500G")));
        EXPECT_TRUE(corpo[5].contains(QStringLiteral("50,00")));
    }
}

TEST_F(CestaLayout21Test, ItensDeCestaSemCestaNaNotaImprimemTodos)
{
    const QStringList corpo = Corpo(Escrever(21, {NotaCesta(3701, false)}, false));
    ASSERT_GE(corpo.size(), 5);
    for (const char *produto : {"ARROZ", "FEIJÃO", "ÓLEO", "AÇÚCAR", "MACARRAO"})
        EXPECT_TRUE(corpo.join(u'\n').contains(QString::fromUtf8(produto))) << produto;
    EXPECT_FALSE(corpo.join(u'\n').contains(QStringLiteral("CESTA BASICA")));
    // all normal item lines: each with its total
    EXPECT_TRUE(corpo[0].contains(QStringLiteral("10,00")));
}

TEST_F(CestaLayout21Test, ZeroCestasDaUnitarioZero)
{
    const int nf = NotaCesta(3702, true);
    ExecutarComando(QStringLiteral("update nf set nf_qtde_cestas = 0 where nfcod = :0"), nf);
    const QStringList corpo = Corpo(Escrever(21, {nf}, false));
    ASSERT_FALSE(corpo.isEmpty());
    EXPECT_TRUE(corpo[0].contains(QStringLiteral("UN         000          0,00           60,00"))) << corpo[0].toStdString();
}

// ---- refusals ----------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts19a21Test, RecusasAntesDeEscrever)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const int nf = Nota(38119, 3801, 1, 0);
    const int nf20 = Nota(38120, 3802, 1, 0);
    const struct {
        int layout, nota;
        const char *elqinf;
        QString impressora;
        const char *mensagem;
    } casos[] = {
        {19, nf, "1", QStringLiteral("fila19"), "O layout 19 da operação 38119 não tem uma quantidade de itens por formulário válida (1; o mínimo é 2)."},
        {19, nf, nullptr, PortaArquivo, "O layout 19 da operação 38119 não tem uma quantidade de itens por formulário válida (não informada; o mínimo é 2)."},
        {20, nf20, "10", PortaArquivo, "O layout 20 não imprime em arquivo. Escolha uma impressora e imprima novamente."},
        {19, nf, "10", QString(), "O layout 19 não tem impressora configurada."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        ExecutarComando(QStringLiteral("update el set elqinf = :0 where elempparcod = 38001 and ellaycod = :1"),
                        QVariantList{c.elqinf ? QVariant(QString::fromLatin1(c.elqinf).toInt()) : QVariant(), c.layout});
        QFile::remove(PastaAreaTrabalho() + QStringLiteral("/Notas.txt"));
        try {
            ImprimirNotaFiscalLayout19a21(c.layout, {c.nota}, c.impressora);
            ADD_FAILURE() << "no refusal";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromUtf8(c.mensagem))) << e.mensagem().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(PastaAreaTrabalho() + QStringLiteral("/Notas.txt")));
        EXPECT_TRUE(desktop.abertas.isEmpty());
    }
    ExecutarComando(QStringLiteral("update el set elqinf = 10 where elempparcod = 38001"));
}

// ---- the dispatcher: queue, file, marks ---------------------------------------------------

// A stand-in for lp: keeps the job and ends with the code given (and the spooler's answer).
// the print program, refusing a job with the message these tests expect
class LpLayouts19a21 : public TProgramaLpTeste {
public:
    explicit LpLayouts19a21(int codigoSaida = 0) : TProgramaLpTeste(codigoSaida, "lp: impressora fila19 sem papel") {}
};

class DespachanteLayouts19a21Test : public NotaFiscalLayouts19a21Test {
protected:
    void SetUp() override
    {
        NotaFiscalLayouts19a21Test::SetUp();
        RegistrarLayoutsNotaFiscal();
    }
    static int Imprimir(int carregamento, const QString &impressora, const QString &observacao = QString(), const QString &impressas = QStringLiteral("N"),
                        int interativo = 1)
    {
        return ImprimirNotasFiscaisTexto(QString::number(Empresa), TFiltroSQL{QStringLiteral("nfpvcarcod = :0"), {carregamento}}, {}, {}, {},
                                         QStringLiteral("S"), impressora, observacao, impressas, QString(), interativo, 0);
    }
};

TEST_F(DespachanteLayouts19a21Test, Layout19DuasNotasNaFila)
{
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carparcod) values (4401, 38001, 38040) on conflict do nothing"));
    const int a = Nota(38119, 4011, 2, 1, QString(), 4401);
    const int b = Nota(38119, 4012, 3, 2, QString(), 4401);
    LpLayouts19a21 lp;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(4401, QString()), 2);
    EXPECT_EQ(r.textos().join(u'|').trimmed(), QStringLiteral("Foram impressas 2 Notas Fiscais."));
    EXPECT_TRUE(lp.argumentos().contains(QStringLiteral("fila19\n")));
    const QByteArray job = lp.trabalho();
    EXPECT_TRUE(job.startsWith(QByteArray("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x4f\x1b\x2b\x58\x1b\x4a\x01", 17)));
    // the job is the engine's bytes for the two invoices, equal to its golden (time aside)
    EXPECT_EQ(job.count('\x0c'), 2);
    EXPECT_TRUE(job.endsWith("\r\n\x0c"));
    const QByteArray esperado = Escrever(19, {a, b}, true);
    // the run's time is the server's: compare with it masked
    const auto mascarar = [](const QByteArray &d) {
        QString t = QString::fromLatin1(d);
        t.replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("hh:mm:ss"));
        return t.toLatin1();
    };
    EXPECT_EQ(mascarar(job), mascarar(esperado));
    CompararComGabarito(mascarar(job), CaminhoGabarito(__FILE__, QStringLiteral("nf-layout19-fila.txt")));
    for (int nf : {a, b}) {
        EXPECT_EQ(Status(nf), QStringLiteral("IM"));
        EXPECT_EQ(LinhasIM(nf), 1);
    }
}

TEST_F(DespachanteLayouts19a21Test, ArquivoNaoMarcaEReimpressaoComObservacao)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Notas.txt");
    QFile::remove(arquivo);
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carparcod) values (4402, 38001, 38040) on conflict do nothing"));
    const int a = Nota(38119, 4021, 2, 1, QString(), 4402);
    const int b = Nota(38119, 4022, 1, 1, QString(), 4402);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(4402, MarcadorArquivoNF), 2);
    EXPECT_EQ(r.textos().join(u'|').trimmed(), QStringLiteral("Foram impressas 2 Notas Fiscais."));
    QString texto = QString::fromLatin1(LerArquivo(arquivo));
    texto.replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("hh:mm:ss"));
    CompararComGabarito(texto.toLatin1(), CaminhoGabarito(__FILE__, QStringLiteral("nf-layout19-arquivo.txt")));
    EXPECT_EQ(desktop.abertas.size(), 1);
    for (int nf : {a, b}) {
        EXPECT_EQ(Status(nf), QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(nf, false), 0);
    }
    // a reprint to the queue with its reason keeps the status and adds an open "IM" row carrying it
    LpLayouts19a21 lp;
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(4402, QString(), QStringLiteral("papel rasgou"), QStringLiteral("")), 2);
    EXPECT_FALSE(lp.trabalho().isEmpty());
    for (int nf : {a, b}) {
        EXPECT_EQ(Status(nf), QStringLiteral("FT"));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie"
                                        " and nfsnfparcod = nfparcod where nfcod = :0 and nfsnfsta = 'IM' and nfsdhf is null and nfsobs = 'papel rasgou'"),
                         nf),
                  1);
    }
}

// The closing order of the file route: layout 19 says the count, then opens Notas.txt;
// layout 21 opens Nota.txt, then says the count.
TEST_F(DespachanteLayouts19a21Test, OrdemDaMensagemEDoEditor)
{
    const struct {
        int operacao;
        const char *arquivo;
        int abertasNaMensagem;
    } casos[] = {{38119, "Notas.txt", 0}, {38121, "Nota.txt", 1}};
    int carregamento = 4900;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        ++carregamento;
        DesktopTeste desktop(QStringLiteral("file"));
        ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carparcod) values (:0, 38001, 38040) on conflict do nothing"), carregamento);
        Nota(c.operacao, carregamento * 10, 1, 1, QString(), carregamento);
        int abertas = -1;
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        r.responderCom([&](QWidget *d) {
            abertas = int(desktop.abertas.size());
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        });
        EXPECT_EQ(Imprimir(carregamento, MarcadorArquivoNF), 1);
        EXPECT_EQ(abertas, c.abertasNaMensagem);
        ASSERT_EQ(desktop.abertas.size(), 1);
        EXPECT_TRUE(desktop.abertas.front().toLocalFile().endsWith(QString::fromLatin1(c.arquivo)));
    }
}

TEST_F(DespachanteLayouts19a21Test, RecusasNaoMarcamNada)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const struct {
        int operacao, layout;
        const char *elqinf;
        QString impressora;
        int saidaLp;
        const char *mensagem;
    } casos[] = {
        {38119, 19, "1", QString(), 0, "O layout 19 da operação 38119 não tem uma quantidade de itens por formulário válida"},
        {38120, 20, "10", MarcadorArquivoNF, 0, "O layout 20 não imprime em arquivo."},
        {38121, 21, "10", QString(), 2, "lp: impressora fila19 sem papel"},
    };
    int carregamento = 4500;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.layout);
        ++carregamento;
        ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carparcod) values (:0, 38001, 38040) on conflict do nothing"), carregamento);
        ExecutarComando(QStringLiteral("update el set elqinf = :0 where elempparcod = 38001 and ellaycod = :1"),
                        QVariantList{QString::fromLatin1(c.elqinf).toInt(), c.layout});
        const int nf = Nota(c.operacao, carregamento * 10, 1, 1, QString(), carregamento);
        LpLayouts19a21 lp(c.saidaLp);
        try {
            Imprimir(carregamento, c.impressora);
            ADD_FAILURE() << "no refusal";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.mensagem))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(Status(nf), QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(nf, false), 0);
        if (c.saidaLp == 0) { EXPECT_TRUE(lp.trabalho().isEmpty()); }
    }
    ExecutarComando(QStringLiteral("update el set elqinf = 10 where elempparcod = 38001"));
}

TEST_F(DespachanteLayouts19a21Test, ParcelasOmitidasNaMensagemFinal)
{
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carparcod) values (4601, 38001, 38040) on conflict do nothing"));
    Nota(38120, 4601, 1, 7, QString(), 4601);
    Nota(38120, 4602, 1, 2, QString(), 4601);
    LpLayouts19a21 lp;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(4601, QString()), 2);
    EXPECT_EQ(r.textos().join(u'|').trimmed().toStdString(),
              QStringLiteral("Foram impressas 2 Notas Fiscais.\nO formulário comporta 6 parcelas; as demais não foram impressas nas notas fiscais: 004601-1 (7 parcelas).").toStdString());
}

// ---- the counter sale and the draft entry --------------------------------------------------

// A counter sale on layout 20: "S" asks for the printer of the layout and shows the count;
// "N" or nothing prints silently on the layout's printer, without one on the company's "NF"
// printer.
TEST_F(DespachanteLayouts19a21Test, BalcaoPerguntaOuImprimeNaImpressoraDoLayout)
{
    ExecutarComando(QStringLiteral("insert into esi (esiempparcod, esiserv, esilay, esiimp) values (38001, 'NF', 0, 'fila_nf') on conflict do nothing"));
    const struct {
        const char *conf;   // conf_balcao_nf_escolhe_impr (null: none)
        const char *elimp;
        const char *fila;   // the queue the job went to
        const char *mensagens;
    } casos[] = {
        {"S", "fila20", "fila_escolhida", "Prepare a impressora com o Layout : 20|Foi impressa 1 Nota Fiscal."},
        {"N", "fila20", "fila20", ""},
        {nullptr, "fila20", "fila20", ""},
        {"N", "", "fila_nf", ""},
    };
    int numero = 4800;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.conf ? c.conf : "null") + "/" + c.elimp);
        ExecutarComando(QStringLiteral("update conf set conf_balcao_nf_escolhe_impr = :0 where confempparcod = 38001"),
                        QString::fromLatin1(c.conf ? c.conf : ""));   // the column keeps no null: empty stands for it
        ExecutarComando(QStringLiteral("update el set elimp = :0 where elempparcod = 38001 and ellaycod = 20"), QString::fromLatin1(c.elimp));
        const int nf = Nota(38120, ++numero, 2, 1, QString(), 0);
        LpLayouts19a21 lp;
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        if (c.conf && QLatin1String(c.conf) == QLatin1String("S")) {
            r.responderCom([](QWidget *d) {
                auto *f = qobject_cast<TFormImpressoras *>(d);
                ASSERT_NE(f, nullptr);
                f->LabelPorta->setText(QStringLiteral("fila_escolhida"));
                f->BotaoOK->click();
            });
            r.responder(QStringLiteral("OK"));
        }
        int escolhas = 0;
        EXPECT_EQ(ImprimirNFBalcao(Empresa, nf, [&] { ++escolhas; return QStringLiteral("fila_errada"); }), 1);
        EXPECT_EQ(escolhas, 0);
        // each dialog's text ends with the expected one (the chooser's labels and the login before it)
        const QStringList esperadas = QString::fromUtf8(c.mensagens).split(u'|', Qt::SkipEmptyParts);
        ASSERT_EQ(r.textos().size(), esperadas.size()) << r.textos().join(u'|').toStdString();
        for (int i = 0; i < esperadas.size(); ++i) EXPECT_TRUE(r.textos().at(i).trimmed().endsWith(esperadas.at(i))) << r.textos().at(i).toStdString();
        EXPECT_TRUE(lp.argumentos().contains(QString::fromLatin1(c.fila) + u'\n')) << lp.argumentos().toStdString();
        EXPECT_TRUE(lp.trabalho().startsWith(QByteArray("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x4f\x1b\x43\x58", 14)));
        EXPECT_EQ(Status(nf), QStringLiteral("IM"));
        EXPECT_EQ(LinhasIM(nf), 1);
    }
}

// The draft entry: the company's family 3 is the second special draft (Rascunho.txt on the
// desktop), 7 never prints a second copy, 8 warns and prints nothing.
TEST_F(DespachanteLayouts19a21Test, RascunhoPelaFamiliaDaEmpresa)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Rascunho.txt");
    ExecutarComando(QStringLiteral("insert into esi (esiempparcod, esiserv, esilay, esiimp) values (38001, 'AU', 0, 'fila_au') on conflict do nothing"));
    const int nf = Nota(38119, 4901, 2, 1, QString(), 0);
    const struct {
        const char *familia;
        int impressos;      // drafts printed, the AU copies included
        const char *aviso;
    } casos[] = {{"3", 2, ""}, {"7", 1, ""}, {"8", 0, "Layout: 8 não configurado no sistema."}, {"0", 0, "Layout: 0 não configurado no sistema."}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.familia);
        ExecutarComando(QStringLiteral("update conf set conflayrascunho = :0 where confempparcod = 38001"),
                        QString::fromLatin1(c.familia).toInt());
        QFile::remove(arquivo);
        LpLayouts19a21 lp;
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        r.responder(QStringLiteral("OK"));
        // the second copy asked: only a family that prints it sends it to the AU printer
        EXPECT_EQ(ImprimirRascunhoNF(Empresa, {nf}, PortaArquivo, false, true), c.impressos);
        EXPECT_EQ(QFileInfo::exists(arquivo), c.impressos > 0);
        if (c.impressos > 0) EXPECT_TRUE(r.textos().isEmpty()) << r.textos().join(u'|').toStdString();
        else EXPECT_TRUE(r.textos().join(u'|').trimmed().endsWith(QString::fromUtf8(c.aviso))) << r.textos().join(u'|').toStdString();
        EXPECT_EQ(lp.argumentos().contains(QStringLiteral("fila_au")), QLatin1String(c.familia) == QLatin1String("3"));
        EXPECT_EQ(Status(nf), QStringLiteral("FT"));
    }
}

// Two connections first-printing the same three invoices: this one waits on the other's locks and
// then prints none of them; one "IM" row each. A failure forced on the third invoice's mark
// leaves none of the three marked.
TEST_F(DespachanteLayouts19a21Test, DuasEstacoesEFalhaAoMarcar)
{
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carparcod) values (4701, 38001, 38040), (4702, 38001, 38040) on conflict do nothing"));
    QList<int> notas;
    for (int n = 4701; n <= 4703; ++n) notas << Nota(38121, n, 1, 1, QString(), 4701);
    TOutraEstacaoTeste outra(
        QStringLiteral("estacao_l21"),
        {{QStringLiteral("select nfcod from nf where nfcod = any(cast(:0 as integer[])) order by nfcod for update"), {ArrayInteirosSQL(notas)}},
         {QStringLiteral("update nf set nfsta = 'IM' where nfcod = any(cast(:0 as integer[]))"), {ArrayInteirosSQL(notas)}},
         {QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod) "
                         "select nfempparcod, nfparcod, nfnum, nfserie, 'IM', localtimestamp, 38010 from nf where nfpvcarcod = 4701 and nfempparcod = 38001"),
          {}}});
    LpLayouts19a21 lp;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(4701, QString()), 0);
    EXPECT_TRUE(outra.concluir());
    EXPECT_TRUE(lp.trabalho().isEmpty());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Não existe nada a ser impresso."));
    for (int nf : notas) EXPECT_EQ(LinhasIM(nf, false), 1);

    // the history refused for the third invoice: none of the three marked
    QList<int> outras;
    for (int n = 4711; n <= 4713; ++n) outras << Nota(38121, n, 1, 1, QString(), 4702);
    ExecutarComando(QStringLiteral("create or replace function f_teste_nfs_4713() returns trigger language plpgsql as $$ begin "
                                   "if new.nfsnfnum = 4713 then raise exception 'historico recusado'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger teste_nfs_4713 before insert on nfs for each row execute function f_teste_nfs_4713()"));
    EXPECT_ANY_THROW(Imprimir(4702, QString()));
    ExecutarComando(QStringLiteral("drop trigger teste_nfs_4713 on nfs"));
    for (int nf : outras) {
        EXPECT_EQ(Status(nf), QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(nf, false), 0);
    }
}

} // namespace

namespace {

// The desktop folder taken from a user-dirs file of its own while the test runs.
class PastaAreaTrabalhoLayouts19a21 {
public:
    explicit PastaAreaTrabalhoLayouts19a21(const QString &pasta) : m_anterior(qgetenv("XDG_CONFIG_HOME"))
    {
        QFile f(m_config.filePath(QStringLiteral("user-dirs.dirs")));
        if (f.open(QIODevice::WriteOnly)) f.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(pasta) + "\"\n");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    ~PastaAreaTrabalhoLayouts19a21()
    {
        if (m_anterior.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", m_anterior);
    }

private:
    QTemporaryDir m_config;
    QByteArray m_anterior;
};

// The invoice printed to a file whose name on the desktop is a symbolic link to a file outside:
// the link is replaced, the outside file untouched (written at once or opened after the
// message); a desktop folder that cannot be written: refused in words.
TEST_F(NotaFiscalLayouts19a21Test, ArquivoSobreLinkSimbolicoEPastaSemGravacao)
{
    const int nf = Nota(38119, 1951, 2, 1);
    QTemporaryDir desktop;
    ASSERT_TRUE(desktop.isValid());
    const TArquivoForaTeste fora;
    for (const bool abrirDepois : {false, true}) {
        SCOPED_TRACE(abrirDepois ? "opened after the message" : "written at once");
        const PastaAreaTrabalhoLayouts19a21 area(desktop.path());
        ASSERT_EQ(PastaAreaTrabalho(), desktop.path());
        const QString nome = desktop.filePath(LayoutNotaFiscalTexto(19).arquivo);
        ASSERT_TRUE(fora.ligar(nome));
        QString abrir;
        DesktopTeste abertas(QStringLiteral("file"));
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_TRUE(ImprimirNotaFiscalLayoutTexto(19, {nf}, PortaArquivo, nullptr, abrirDepois ? &abrir : nullptr));
        RespondedorDialogos::instancia().limpar();
        EXPECT_TRUE(TArquivoForaTeste::arquivoProprio(nome));
        EXPECT_TRUE(LerArquivo(nome).contains("1951") || !LerArquivo(nome).isEmpty());
        EXPECT_TRUE(fora.intocado());
    }
    const TPastaSemGravacaoTeste travada;
    const PastaAreaTrabalhoLayouts19a21 area(travada.caminho());
    try {
        QString abrir;
        ImprimirNotaFiscalLayoutTexto(19, {nf}, PortaArquivo, nullptr, &abrir);
        ADD_FAILURE() << "written to a folder that cannot be written";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().contains(travada.motivo())) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(travada.caminho()).filePath(LayoutNotaFiscalTexto(19).arquivo)));
}

} // namespace
