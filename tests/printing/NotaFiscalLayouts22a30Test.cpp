// The invoice forms of layouts 22, 23, 27, 28, 29 and 30 on the text engine: one invoice of each
// against goldens derived from the line plans (gabaritos/derivar-notas-22a30.py), the rules of
// each form (instalment grids, CFOP list, double-width bytes, the punctual-payment discount, the
// supply responsibility, the SIF text, paging of the long form), the refusals and the
// dispatcher's runs with their printed marks.
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/MotorNotaTexto.h"
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/NotaFiscalLayouts22a30.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"
#include "support/BancoTeste.h"
#include "printing/NotaFiscalTextoTeste.h"
#include "support/DesktopTeste.h"
#include "support/Gabarito.h"
#include "support/ProgramaLpTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace {

class NotaFiscalLayouts22a30Test : public NotaFiscalTextoTeste {};

// ---- the bytes ---------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts22a30Test, UmaNotaDeCadaLayoutIgualAoGabarito)
{
    const struct {
        int layout, operacao, numero;
        bool impressora;
        const char *gabarito;
    } casos[] = {
        {22, 39122, 2201, true, "nf-layout22-impressora.txt"},
        {23, 39123, 2301, true, "nf-layout23-impressora.txt"}, {23, 39123, 2301, false, "nf-layout23-arquivo.txt"},
        {27, 39127, 2701, true, "nf-layout27-impressora.txt"}, {27, 39127, 2701, false, "nf-layout27-arquivo.txt"},
        {28, 39128, 2801, true, "nf-layout28-impressora.txt"}, {28, 39128, 2801, false, "nf-layout28-arquivo.txt"},
        {29, 39129, 2901, true, "nf-layout29-impressora.txt"}, {29, 39129, 2901, false, "nf-layout29-arquivo.txt"},
        {30, 39130, 3001, true, "nf-layout30-impressora.txt"}, {30, 39130, 3001, false, "nf-layout30-arquivo.txt"},
    };
    QMap<int, int> notas;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.gabarito);
        if (!notas.contains(c.numero)) notas.insert(c.numero, Nota(c.operacao, c.numero));
        CompararComGabarito(Escrever(c.layout, {notas.value(c.numero)}, c.impressora), CaminhoGabarito(__FILE__, QString::fromLatin1(c.gabarito)));
    }
}

// The same invoice on forms of 3 items with two lines of notes, its second item from another
// order: breaks among the items and the notes (N - 2: 22, 23, 27) or before the notes (N - 1:
// 28, 29, 30), continuation footers, the order line of a form opened by an item, 22's eight of
// nine instalments on every header.
TEST_F(NotaFiscalLayouts22a30Test, QuebrasIguaisAosGabaritos)
{
    const struct {
        int layout, operacao, numero, parcelas;
        bool impressora;
        int formas;
    } casos[] = {{22, 39122, 2251, 9, true, 3}, {23, 39123, 2351, 2, true, 3}, {27, 39127, 2751, 2, true, 3},
                 {28, 39128, 2851, 2, true, 2}, {29, 39129, 2951, 2, true, 2}, {30, 39130, 3051, 2, false, 2}};
    // the company's message wraps into two lines on every form
    ExecutarComando(QStringLiteral("update conf set confmensnf = repeat('A', 100) || ' ' || repeat('B', 100) where confempparcod = 39001"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.layout);
        ExecutarComando(QStringLiteral("update el set elqinf = 3 where elempparcod = 39001 and ellaycod = :0"), c.layout);
        const int nf = Nota(c.operacao, c.numero, c.parcelas);
        ExecutarComando(QStringLiteral("update nfi set nfippcod = 39301 where nfinfcod = :0 and nfiseq = 1"), nf);
        const QByteArray d = Escrever(c.layout, {nf}, c.impressora);
        CompararComGabarito(d, CaminhoGabarito(__FILE__, QStringLiteral("nf-layout%1-quebras.txt").arg(c.layout)));
        EXPECT_EQ(d.count(" Continua "), c.formas - 1);
        ExecutarComando(QStringLiteral("update el set elqinf = 20 where elempparcod = 39001 and ellaycod = :0"), c.layout);
    }
    ExecutarComando(QStringLiteral("update conf set confmensnf = 'OBRIGADO PELA PREFERENCIA' where confempparcod = 39001"));
}

// The set-up bytes open the printer job only; the header start (30: ESC J 12, 27: ESC J 1)
// reaches both outputs; SO through the line addressing only to a printer (23: lines 2 and 82,
// 29: 1 and 83); form feeds per layout.
TEST_F(NotaFiscalLayouts22a30Test, BytesDeControlePorLayoutESaida)
{
    const QByteArray setup28("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x43\x44\x1b\x4a\x0b", 15);
    const QByteArray setup29("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x39\x1b\x43\x58", 14);
    const QByteArray setup23 = setup29 + QByteArray("\x1b\x4a\x09", 3);
    const QByteArray setup2227("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x4f\x1b\x43\x58", 14);
    const QByteArray setup30("\x1b\x78\x00\x1b\x4d\x1b\x12\x1b\x30\x1b\x4f", 11);
    const struct {
        int layout, operacao;
        bool impressora;
        QByteArray inicio;
        int avancos;   // two one-page invoices
        int so;        // SO bytes in all
    } casos[] = {
        {28, 39128, true, setup28 + " \r\n \r\n \r\n", 2, 0},  {28, 39128, false, QByteArray(" \r\n \r\n \r\n"), 0, 0},
        {29, 39129, true, setup29 + "\x0e", 2, 6},     {29, 39129, false, QByteArray(67 - 6, ' '), 0, 2},
        {23, 39123, true, setup23 + " \r\n\x0e", 2, 4}, {23, 39123, false, QByteArray(" \r\n") + QByteArray(67 - 6, ' '), 0, 0},
        {22, 39122, true, setup2227 + " \r\n", 2, 0},
        {27, 39127, true, setup2227 + "\x1bJ\x01", 2, 0}, {27, 39127, false, QByteArray("\x1bJ\x01"), 0, 0},
        {30, 39130, true, setup30 + "\x1bJ\x0c", 2, 8},  {30, 39130, false, QByteArray("\x1bJ\x0c"), 2, 8},
    };
    int numero = 5000;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.layout) + (c.impressora ? " fila" : " arquivo"));
        const int a = Nota(c.operacao, ++numero);
        const int b = Nota(c.operacao, ++numero);
        const QByteArray d = Escrever(c.layout, {a, b}, c.impressora);
        EXPECT_TRUE(d.startsWith(c.inicio)) << d.left(30).toHex().toStdString();
        EXPECT_EQ(d.count('\x0c') - d.count("\x1bJ\x0c"), c.avancos);   // ESC J 12 carries a 0C too
        EXPECT_EQ(d.count('\x0e'), c.so);
        if (!c.impressora) { EXPECT_FALSE(d.contains("\x1bx")) << "set-up bytes in the file"; }
    }
}

// ---- layout 30 ---------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts22a30Test, Layout30GradeDeQuatroParcelas)
{
    const QString margem(18, u' ');
    const struct {
        int parcelas;
        QString linha20, linha21;   // empty: the line holds a single blank (or is not there)
        int omitidas;
    } casos[] = {
        {5, QStringLiteral("001"), QStringLiteral("003"), 1},
        {3, QStringLiteral("001"), QStringLiteral("003"), 0},
        {0, QString(), QString(), 0},
    };
    int numero = 5100;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.parcelas);
        TResultadoNotasTexto r;
        const QByteArray d = Escrever(30, {Nota(39130, ++numero, c.parcelas)}, false, &r);
        const QString l20 = Linha(d, 20), l21 = Linha(d, 21);
        if (c.linha20.isEmpty()) {
            EXPECT_EQ(l20, QStringLiteral(" "));
            EXPECT_EQ(l21, QStringLiteral(" "));
            EXPECT_FALSE(d.contains("31/12/2026"));
        } else {
            // two groups on line 20: instalment, due date and value right-aligned in 15, 17, 17
            EXPECT_EQ(l20, margem + AlinharTexto(c.linha20, 15, QStringLiteral("d"), true) + QStringLiteral("       31/12/2026") +
                               QStringLiteral("           25,00  ") + QStringLiteral("            002       30/01/2027           25,00  "));
            EXPECT_TRUE(l21.startsWith(margem + QStringLiteral("            003       01/03/2027           25,00  "))) << l21.toStdString();
            EXPECT_EQ(l21.contains(QStringLiteral("004")), c.parcelas >= 4);
        }
        EXPECT_FALSE(d.contains("30/04/2027"));   // the fifth never prints
        EXPECT_EQ(r.parcelasOmitidas.size(), c.omitidas);
    }
}

TEST_F(NotaFiscalLayouts22a30Test, Layout30CfopsLimpezaEFolha)
{
    // two CFOPs: "Diversos" cut to the header field's 7 columns, the list beside the order on line 69
    const int nf = Nota(39130, 5201, 1, QStringLiteral("Observação d'água"));
    ExecutarComando(QStringLiteral("update nfi set nfigtcfopcod = 6102 where nfinfcod = :0 and nfiseq = 1"), nf);
    ExecutarComando(QStringLiteral("update par set pardes = 'MERCADO SÃO JOSÉ' where parcod = 39020"));
    const QByteArray d = Escrever(30, {nf}, false);
    const QString margem(18, u' ');
    EXPECT_TRUE(Linha(d, 10).startsWith(margem + AlinharTexto(QStringLiteral("VENDA NARROW"), 35, QStringLiteral("e"), true) + QStringLiteral("Diverso ")))
        << Linha(d, 10).toStdString();
    EXPECT_EQ(Linha(d, 69), margem + QStringLiteral(" Pedido: 39300    CFOP: 5102/6102          "));
    // names and notes without accents; the apostrophe a blank; the loading's " / "
    EXPECT_TRUE(Linha(d, 13).startsWith(margem + QStringLiteral("MERCADO SAO JOSE - 39020"))) << Linha(d, 13).toStdString();
    EXPECT_TRUE(d.contains(QByteArray(18, ' ') + "Observacao d agua   OBRIGADO PELA PREFERENCIA\r\n"));
    EXPECT_FALSE(d.contains('\''));
    EXPECT_TRUE(Linha(d, 68).startsWith(margem + QStringLiteral(" FOLHA 01 / 01     No Carga: 4391"))) << Linha(d, 68).toStdString();
    // the file keeps the control bytes of lines 2, 4 and 81
    EXPECT_EQ(Linha(d, 2), margem + QStringLiteral("\x0e") + QString(44, u' ') + QStringLiteral("005201\x0e"));
    EXPECT_TRUE(Linha(d, 4).endsWith(QStringLiteral("X     \x14")));
    EXPECT_TRUE(Linha(d, 81).endsWith(QStringLiteral("\x0e  005201\x14")));
    // outside a loading the page field has no blanks around the slash
    const QByteArray semCarga = Escrever(30, {Nota(39130, 5202, 1, QString(), 0)}, false);
    EXPECT_TRUE(Linha(semCarga, 68).startsWith(margem + QStringLiteral(" FOLHA 01/01       No Carga:  "))) << Linha(semCarga, 68).toStdString();
    EXPECT_TRUE(Linha(semCarga, 69).endsWith(QString(25, u' ')));   // one CFOP: no list
}

// Items per form 3 (threshold 2): a second form with its ESC J 12, the notes loop's mark and
// the continuation footer; a form feed at the break and after the invoice, in the file too.
TEST_F(NotaFiscalLayouts22a30Test, Layout30QuebraNoArquivo)
{
    ExecutarComando(QStringLiteral("update el set elqinf = 3 where elempparcod = 39001 and ellaycod = 30"));
    // two items fill the threshold (3 - 1); three notes lines follow: one break, before them
    const int nf = Nota(39130, 5301, 1, QString(QStringLiteral("PALAVRA ")).repeated(25));
    const QByteArray d = Escrever(30, {nf}, false);
    EXPECT_EQ(d.count("\x1bJ\x0c"), 2);
    EXPECT_EQ(d.count('\x0c') - d.count("\x1bJ\x0c"), 2);
    EXPECT_TRUE(d.contains(RepetirCaractere(QLatin1Char('*'), 73).toLatin1() + " Continua ******\r\n"));
    EXPECT_TRUE(d.contains(QByteArray(18, ' ') + "FOLHA 01/02"));
    EXPECT_TRUE(d.contains(" FOLHA 02 / 02"));
    ExecutarComando(QStringLiteral("update el set elqinf = 20 where elempparcod = 39001 and ellaycod = 30"));
}

// ---- layout 29 ---------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts22a30Test, Layout29DescontoPontualEResponsavel)
{
    const struct {
        const char *taxa;
        int responsavel;
        bool fornecedor;
        const char *desconto;
        const char *resp;
    } casos[] = {
        {"2", 0, false, "R$ 10,00", "Resp. Abast.: CLIENTE"},
        {"-3", 1, false, "R$ 0,00", "Resp. Abast.: ENTREGADOR"},
        {"1.5", 2, false, "R$ 7,50", "Resp. Abast.: 39050 - ANA ABASTECEDORA"},
        {nullptr, 0, false, "R$ 0,00", "Resp. Abast.: CLIENTE"},
        {"2", 0, true, "R$ 0,00", "Resp. Abast.: CLIENTE"},
    };
    int numero = 5400;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.desconto + std::string(" ") + c.resp);
        ExecutarComando(QStringLiteral("update cli set cli_perc_desc_pontual_bol = cast(:0 as numeric), clirespabas = :1 where cliparcod = 39020"),
                        QVariantList{c.taxa ? QVariant(QString::fromLatin1(c.taxa)) : QVariant(), c.responsavel});
        const int nfnum = ++numero;
        const int nf = Nota(39129, nfnum, 0, QString(), 4391, c.fornecedor ? 39060 : Cliente);
        Parcelas(nfnum, 2, 500, c.fornecedor ? 39060 : Cliente);
        const QByteArray d = Escrever(29, {nf}, false);
        EXPECT_EQ(Linha(d, 26), AlinharTexto(QString::fromUtf8(c.desconto), 111, QStringLiteral("d"), true) + QString(14, u' ') + QStringLiteral("  31/12/2026"));
        EXPECT_TRUE(d.contains(QByteArray(58, ' ') + AlinharTexto(QString::fromUtf8(c.resp), 60, QStringLiteral("e"), true).toLatin1() + "\r\n"))
            << d.toStdString();
    }
    ExecutarComando(QStringLiteral("update cli set cli_perc_desc_pontual_bol = 2, clirespabas = 0 where cliparcod = 39020"));
}

TEST_F(NotaFiscalLayouts22a30Test, Layout29SemParcelasVeiculoEIpi)
{
    const int nf = Nota(39129, 5501, 0);
    ExecutarComando(QStringLiteral("update nf set nfveicod = null where nfcod = :0"), nf);
    // an item with IPI on a zero total: value printed, percentage blank
    ExecutarComando(QStringLiteral("update nfi set nfi_val_vendido = 0 where nfinfcod = :0 and nfiseq = 1"), nf);
    const QByteArray d = Escrever(29, {nf}, false);
    EXPECT_EQ(Linha(d, 26).toStdString(), " ");
    EXPECT_EQ(Linha(d, 27).toStdString(), " ");
    // order, route (centred in 29) and representative after one blank
    EXPECT_EQ(Linha(d, 30).toStdString(), (AlinharTexto(QStringLiteral("39300"), 21, QStringLiteral("c"), true) +
                                           AlinharTexto(QStringLiteral("0007"), 29, QStringLiteral("c"), true) + QStringLiteral(" ") +
                                           AlinharTexto(QStringLiteral("39030"), 30, QStringLiteral("c"), true))
                                              .toStdString());
    EXPECT_TRUE(Linha(d, 36).endsWith(QStringLiteral("18%      1,50"))) << Linha(d, 36).toStdString();
    EXPECT_TRUE(Linha(d, 35).endsWith(QStringLiteral("18%          "))) << Linha(d, 35).toStdString();
    // the carrier box without a vehicle: blank plate fields
    EXPECT_TRUE(Linha(d, 64).startsWith(AlinharTexto(QStringLiteral("TRANSPORTES RAPIDO LTDA"), 61, QStringLiteral("e"), true) +
                                        AlinharTexto(QStringLiteral("1"), 14, QStringLiteral("d"), true) + QString(37, u' ') + QStringLiteral("33.444")))
        << Linha(d, 64).toStdString();
}

// ---- layout 23 ---------------------------------------------------------------------------

// Items per form 23 (threshold 21): 21 item lines on a form, unless the line count is exactly
// 23; the order line of a continuation form shows the order of the item that opens it.
TEST_F(NotaFiscalLayouts22a30Test, Layout23PaginacaoELinhaDoPedido)
{
    ExecutarComando(QStringLiteral("update el set elqinf = 23 where elempparcod = 39001 and ellaycod = 23"));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref) select 39600 + i, 'PRODUTO ' || lpad(i::text, 2, '0'), 'P' || i"
                                   " from generate_series(1, 30) i on conflict do nothing"));
    const struct {
        int itens;       // with the two notes lines
        int formas;
        int itensForma1;
    } casos[] = {{21, 1, 21}, {22, 2, 21}, {20, 1, 20}, {25, 2, 21}};
    int numero = 5600;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.itens);
        const int nf = Nota(39123, ++numero, 1);
        ExecutarComando(QStringLiteral("delete from nfi where nfinfcod = :0"), nf);
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfi_val_vendido, nfipuveun, nfiseq, nfigtcfopcod,"
                                       " nfigtcst, nfialiqicms) select :0, case when i = 1 then 39300 else 39300 + i end, 39600 + i, 1, 10, 10, 'UN', i, 5102,"
                                       " '000', 18 from generate_series(1, :1) i"),
                        QVariantList{nf, c.itens});
        const QByteArray d = Escrever(23, {nf}, true);
        EXPECT_EQ(d.count('\x0c'), c.formas);
        const int marca = d.indexOf(" Continua ");
        EXPECT_EQ(d.left(marca < 0 ? d.size() : marca).count("PRODUTO "), c.itensForma1);
        if (c.formas == 2) {
            const QStringList forma2 = Linhas(d.mid(d.indexOf('\x0c') + 1));
            // the 22nd item opens the second form: its order on line 27
            EXPECT_TRUE(forma2.value(26).startsWith(AlinharTexto(QStringLiteral("39322"), 22, QStringLiteral("c"), true))) << forma2.value(26).toStdString();
            EXPECT_TRUE(d.contains("FOLHA 02/02"));
        }
    }
    ExecutarComando(QStringLiteral("update el set elqinf = 20 where elempparcod = 39001 and ellaycod = 23"));
}

// ---- layout 28 ---------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts22a30Test, Layout28ItensSemMarcaESif)
{
    // a product whose brand and segment rows are missing still prints
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref, prosegcod, promarcascod) values (39203, 'SEM MARCA', 'SM', 39499, 39999)"
                                   " on conflict do nothing"));
    const int nf = Nota(39128, 5701, 0);
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfi_val_vendido, nfipuveun, nfiseq, nfigtcfopcod,"
                                   " nfigtcst, nfialiqicms) values (:0, 39300, 39203, 0, 0, 0, 'CX', 2, 5102, '000', 18)"),
                    nf);
    const QByteArray d = Escrever(28, {nf}, true);
    EXPECT_EQ(d.count('\x0e'), 0);
    // the missing descriptions sort first; a zero quantity gives the unit 0,00
    EXPECT_EQ(Linha(d, 22).left(12 + 62), AlinharTexto(QStringLiteral("39203"), 12, QStringLiteral("e"), true) + QString(62, u' '));
    EXPECT_TRUE(Linha(d, 22).contains(QStringLiteral("   0,000          0,00"))) << Linha(d, 22).toStdString();
    EXPECT_TRUE(d.contains("FOLHA 01/01"));
    EXPECT_EQ(Linha(d, 54).trimmed(), QStringLiteral("PRODUTO COM INSPECAO FEDERAL SIF 1234"));

    // without a SIF item the returned invoice lands on line 54; an order without plan or
    // charge type keeps its other data
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod, pvpedcli) values (39301, 39001, 'FT', 39030, 39020, 'PC-88')"
                                   " on conflict do nothing"));
    const int semSif = Nota(39128, 5702, 0);
    ExecutarComando(QStringLiteral("update nfi set nfippcod = 39301 where nfinfcod = :0"), semSif);
    ExecutarComando(QStringLiteral("delete from nfi where nfinfcod = :0 and nfipprocod = 39201"), semSif);
    ExecutarComando(QStringLiteral("update nf set nfdevnum = 123, nfdevserie = '1' where nfcod = :0"), semSif);
    const QByteArray d2 = Escrever(28, {semSif}, false);
    EXPECT_EQ(Linha(d2, 50).trimmed(), QStringLiteral("Ped.Cli.: PC-88"));
    EXPECT_EQ(Linha(d2, 52).trimmed(), QStringLiteral("F.Pgto:"));
    EXPECT_EQ(Linha(d2, 53).trimmed(), QStringLiteral("Cob:"));
    EXPECT_EQ(Linha(d2, 54).trimmed(), QStringLiteral("Dev.NF:000123-1"));
}

// ---- layout 27 ---------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts22a30Test, Layout27Operacao214ESeisParcelas)
{
    TResultadoNotasTexto r;
    const QByteArray d = Escrever(27, {Nota(214, 5801, 7)}, false, &r);
    const QString margem(3, u' ');
    EXPECT_EQ(Linha(d, 14), margem + AlinharTexto(QStringLiteral("RUA 10, 200"), 62, QStringLiteral("e"), true) +
                                AlinharTexto(QStringLiteral("CENTRO"), 30, QStringLiteral("c"), true) + AlinharTexto(QStringLiteral("74000000"), 20, QStringLiteral("c"), true));
    EXPECT_TRUE(Linha(d, 17).endsWith(AlinharTexto(QStringLiteral("101234567"), 26, QStringLiteral("c"), true)));
    // three entries a line, two lines: the seventh left out and named
    EXPECT_TRUE(Linha(d, 21).startsWith(margem + QString(15, u' ') + QStringLiteral("1        31/12/2026-BO    25,00     2        ")));
    EXPECT_TRUE(Linha(d, 22).startsWith(margem + QString(15, u' ') + QStringLiteral("4        ")));
    EXPECT_FALSE(d.contains("29/06/2027"));
    EXPECT_EQ(r.parcelasOmitidas, QStringList{QStringLiteral("005801-1 (7 parcelas)")});
    // the representative line cut to 18: the cell phone never shows
    EXPECT_TRUE(d.contains("   Vendedor: CARLOS V\r\n"));
}

// ---- the dispatcher: refusals, marks, two stations ------------------------------------------

// the print program, refusing a job with the message these tests expect
class LpLayouts22a30 : public TProgramaLpTeste {
public:
    explicit LpLayouts22a30(int codigoSaida = 0) : TProgramaLpTeste(codigoSaida, "lp: impressora fila27 recusou o trabalho") {}
};

class DespachanteLayouts22a30Test : public DespachanteNotasTextoTeste<NotaFiscalLayouts22a30Test> {};

// Each layout through the dispatcher to its queue: printed and marked once, the count said.
TEST_F(DespachanteLayouts22a30Test, CadaLayoutNaFilaMarcaUmaVez)
{
    const struct {
        int operacao;
        const char *fila;
    } casos[] = {{39122, "fila22"}, {39123, "fila23"}, {39127, "fila27"}, {39128, "fila28"}, {39129, "fila29"}, {39130, "fila30"}};
    int carregamento = 6000;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fila);
        LpLayouts22a30 lp;
        const int nf = ImprimirNaFila(c.operacao, ++carregamento);
        EXPECT_EQ(RespondedorDialogos::instancia().textos().join(u'|').trimmed(), QStringLiteral("Foi impressa 1 Nota Fiscal."));
        EXPECT_TRUE(lp.argumentos().contains(QString::fromLatin1(c.fila) + u'\n'));
        EXPECT_TRUE(lp.trabalho().contains(QStringLiteral("%1").arg(carregamento, 6, 10, QLatin1Char('0')).toLatin1()));
        EXPECT_EQ(Status(nf), QStringLiteral("IM"));
        EXPECT_EQ(LinhasIM(nf), 1);
    }
}

// Refused before anything is marked or written: layout 22 asked for a file, layout 27 on a
// queue the spooler refuses, Pedido.txt that cannot be written.
TEST_F(DespachanteLayouts22a30Test, RecusasNaoMarcamNemEscrevem)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString pedido = PastaAreaTrabalho() + QStringLiteral("/Pedido.txt");
    const struct {
        int operacao;
        QString impressora;
        int saidaLp;
        bool pedidoBloqueado;
        const char *mensagem;
    } casos[] = {
        {39122, MarcadorArquivoNF, 0, false, "O layout 22 não imprime em arquivo. Escolha uma impressora e imprima novamente."},
        {39127, QString(), 2, false, "lp: impressora fila27 recusou o trabalho"},
        {39127, MarcadorArquivoNF, 0, true, "Pedido.txt"},
    };
    int carregamento = 6100;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        Carregamento(++carregamento);
        const int nf = Nota(c.operacao, carregamento, 1, QString(), carregamento);
        QFile::remove(pedido);
        QDir().rmdir(pedido);
        if (c.pedidoBloqueado) { ASSERT_TRUE(QDir().mkpath(pedido)); }   // a folder in the file's place
        LpLayouts22a30 lp(c.saidaLp);
        ImprimirRecusado(carregamento, c.impressora, c.mensagem);
        EXPECT_EQ(Status(nf), QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(nf), 0);
        if (c.saidaLp == 0) { EXPECT_TRUE(lp.trabalho().isEmpty()); }
        EXPECT_EQ(QFileInfo(pedido).isFile(), false);
        EXPECT_TRUE(desktop.abertas.isEmpty());
        QDir().rmdir(pedido);
    }
}

// Layout 27 to the file marks the invoices too; the closing names what did not fit (six).
TEST_F(DespachanteLayouts22a30Test, Layout27ArquivoMarcaEAvisaParcelas)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString pedido = PastaAreaTrabalho() + QStringLiteral("/Pedido.txt");
    QFile::remove(pedido);
    Carregamento(6201);
    const int nf = Nota(39127, 6201, 7, QString(), 6201);
    int abertas = -1;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responderCom([&](QWidget *d) {
        abertas = int(desktop.abertas.size());
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    });
    EXPECT_EQ(Imprimir(6201, MarcadorArquivoNF), 1);
    EXPECT_EQ(abertas, 1);   // Notepad before the count
    EXPECT_TRUE(r.textos().join(u'|').contains(
        QStringLiteral("O formulário comporta 6 parcelas; as demais não foram impressas nas notas fiscais: 006201-1 (7 parcelas).")));
    EXPECT_TRUE(LerArquivo(pedido).startsWith("\x1bJ\x01"));
    EXPECT_EQ(Status(nf), QStringLiteral("IM"));
    EXPECT_EQ(LinhasIM(nf), 1);
}

// The forms that print the first instalment only name the invoices with more.
TEST_F(DespachanteLayouts22a30Test, Layout29AvisaParcelasAlemDaPrimeira)
{
    Carregamento(6301);
    Nota(39129, 6301, 3, QString(), 6301);
    LpLayouts22a30 lp;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(6301, QString()), 1);
    EXPECT_EQ(r.textos().join(u'|').trimmed().toStdString(),
              QStringLiteral("Foi impressa 1 Nota Fiscal.\nO formulário comporta 1 parcela; as demais não foram impressas nas notas fiscais: 006301-1 (3 parcelas).")
                  .toStdString());
}

// Layout 27 first-printed to the file here while another station first-prints the same invoice
// to its queue: this one waits on the other's lock, then finds nothing to print; one "IM" row,
// no file written.
TEST_F(DespachanteLayouts22a30Test, DuasEstacoesImprimemUmaVez)
{
    DuasEstacoesNoArquivo(39127, 6401, QStringLiteral("estacao_l27"));
}

} // namespace
