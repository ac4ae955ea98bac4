// The invoice forms of layouts 38, 32, 33, 34, 35 (also code 36), 37, 31 and 40 on the text
// engine: one invoice of each against goldens derived from the line plans
// (gabaritos/derivar-notas-31a40.py and derivar-notas-largas.py), paging, the instalment blocks
// and their designations, the carrier or driver, the refusals and the dispatcher's runs with
// their printed marks.
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "printing/NotaFiscalTextoTeste.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"
#include "support/DesktopTeste.h"
#include "support/Gabarito.h"
#include "support/ProgramaLpTeste.h"
#include "support/RespondedorDialogos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class NotaFiscalLayouts31a40Test : public NotaFiscalTextoTeste {};

// ---- the bytes ---------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts31a40Test, UmaNotaDeCadaLayoutIgualAoGabarito)
{
    const struct {
        int layout, operacao, numero;
    } casos[] = {{38, 39138, 3801}, {32, 39132, 3201}, {33, 39133, 3301}, {34, 39134, 3401}, {35, 39135, 3501}, {36, 39136, 3601},
                 {37, 39137, 3701}, {31, 39131, 3101}, {40, 39140, 4001}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.layout);
        const int nf = Nota(c.operacao, c.numero);
        CompararNotaComGabaritos(c.layout, nf);
    }
    // code 36 prints exactly as 35
    const int nf = Nota(39135, 3502);
    EXPECT_EQ(Escrever(36, {nf}, true), Escrever(35, {nf}, true));
}

// Forms of 3 items with two lines of notes, the second item from another order: the break rule
// (items per form - 1), the continuation footers and the stubs on every page.
TEST_F(NotaFiscalLayouts31a40Test, QuebrasIguaisAosGabaritos)
{
    ExecutarComando(QStringLiteral("update conf set confmensnf = repeat('A', 100) || ' ' || repeat('B', 100) where confempparcod = 39001"));
    const struct {
        int layout, operacao, numero;
    } casos[] = {{38, 39138, 3851}, {32, 39132, 3251}, {33, 39133, 3351}, {34, 39134, 3451}, {35, 39135, 3551}, {36, 39136, 3651},
                 {37, 39137, 3751}, {31, 39131, 3151}, {40, 39140, 4051}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.layout);
        ExecutarComando(QStringLiteral("update el set elqinf = 3 where elempparcod = 39001 and ellaycod = :0"), c.layout);
        const int nf = Nota(c.operacao, c.numero);
        ExecutarComando(QStringLiteral("update nfi set nfippcod = 39301 where nfinfcod = :0 and nfiseq = 1"), nf);
        const QByteArray d = Escrever(c.layout, {nf}, true);
        CompararComGabarito(d, CaminhoGabarito(__FILE__, QStringLiteral("nf-layout%1-quebras.txt").arg(c.layout)));
        // "FOLHA 01/02" or, on the wide forms' full footer, "FOLHA:02/02"
        EXPECT_TRUE(d.contains("FOLHA 01/02") || d.contains("FOLHA:01/02"));
        EXPECT_TRUE(d.contains("FOLHA 02/02") || d.contains("FOLHA:02/02"));
        ExecutarComando(QStringLiteral("update el set elqinf = 20 where elempparcod = 39001 and ellaycod = :0"), c.layout);
    }
}

// The set-up bytes open the printer job only; the header starts (33: ESC J 77, 34 and 35:
// ESC J 5) reach both outputs; form feeds to a printer only, but 38's page breaks reach the file.
TEST_F(NotaFiscalLayouts31a40Test, BytesDeControlePorLayoutESaida)
{
    const QByteArray setup38("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x4f\x1b\x43\x58\x1b\x4a\x0e", 17);
    const QByteArray setup3234("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x43\x60", 12);
    const QByteArray setup33("\x1b\x78\x00\x1b\x4d\x1b\x33\x0f\x1b\x12\x1b\x43\x56", 13);
    const QByteArray setup35("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x43\x58", 12);
    const QByteArray largo("\x1b\x78\x00\x1b\x21\x01\x1b\x0f\x1b\x30\x1b\x43", 12);
    const struct {
        int layout, operacao;
        bool impressora;
        QByteArray inicio, cabecalho;
        int avancos;
    } casos[] = {
        {38, 39138, true, setup38 + " " + QByteArray(90, ' '), {}, 2},           {38, 39138, false, QByteArray(" ") + QByteArray(90, ' '), {}, 0},
        {32, 39132, true, setup3234 + " \r\n", {}, 2},         {32, 39132, false, QByteArray(" \r\n"), {}, 0},
        {33, 39133, true, setup33 + "\x1bJ\x4d ", QByteArray("\x1bJ\x4d"), 2}, {33, 39133, false, QByteArray("\x1bJ\x4d "), QByteArray("\x1bJ\x4d"), 0},
        {34, 39134, true, setup3234 + "\x1bJ\x05", QByteArray("\x1bJ\x05"), 2}, {34, 39134, false, QByteArray("\x1bJ\x05"), QByteArray("\x1bJ\x05"), 0},
        {35, 39135, true, setup35 + "\x1bJ\x05 \r\n", QByteArray("\x1bJ\x05"), 2}, {35, 39135, false, QByteArray("\x1bJ\x05 \r\n"), QByteArray("\x1bJ\x05"), 0},
        {37, 39137, true, largo + "X \r\n", {}, 2},   {37, 39137, false, QByteArray(" \r\n \r\n \r\n \r\n      "), {}, 0},
        {31, 39131, true, largo + "Z \r\n", {}, 2},   {31, 39131, false, QByteArray(" \r\n"), {}, 0},
        {40, 39140, true, largo + "Z \r\n", {}, 2},   {40, 39140, false, QByteArray(" \r\n"), {}, 0},
    };
    int numero = 7000;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.layout) + (c.impressora ? " fila" : " arquivo"));
        const int a = Nota(c.operacao, ++numero);
        const int b = Nota(c.operacao, ++numero);
        const QByteArray d = Escrever(c.layout, {a, b}, c.impressora);
        EXPECT_TRUE(d.startsWith(c.inicio)) << d.left(30).toHex().toStdString();
        EXPECT_EQ(d.count('\x0c'), c.avancos);
        if (!c.cabecalho.isEmpty()) { EXPECT_EQ(d.count(c.cabecalho), 2); }
        if (!c.impressora) { EXPECT_FALSE(d.contains("\x1bx")) << "set-up bytes in the file"; }
    }
    // 38 to the file: a form feed at each page break (before the second item, before the
    // notes), none after the invoice
    ExecutarComando(QStringLiteral("update el set elqinf = 2 where elempparcod = 39001 and ellaycod = 38"));
    const QByteArray d = Escrever(38, {Nota(39138, 7101)}, false);
    EXPECT_EQ(d.count('\x0c'), 2);
    EXPECT_FALSE(d.endsWith('\x0c'));
    ExecutarComando(QStringLiteral("update el set elqinf = 20 where elempparcod = 39001 and ellaycod = 38"));
}

// Layout 34 on two forms to the file: ESC J 5 on both, the continuation footer (FOLHA 01/02,
// six rows of 70 asterisks) and the stub on the first, the full footer on the second; no
// set-up bytes and no form feeds.
TEST_F(NotaFiscalLayouts31a40Test, Layout34DuasFolhasNoArquivo)
{
    ExecutarComando(QStringLiteral("update el set elqinf = 2 where elempparcod = 39001 and ellaycod = 34"));
    const QByteArray d = Escrever(34, {Nota(39134, 7401)}, false);
    ExecutarComando(QStringLiteral("update el set elqinf = 20 where elempparcod = 39001 and ellaycod = 34"));
    EXPECT_FALSE(d.contains("\x1bx"));
    EXPECT_EQ(d.count('\x0c'), 0);
    EXPECT_GE(d.count("\x1bJ\x05"), 2);
    const QStringList l = Linhas(d);
    EXPECT_EQ(l.value(79), QStringLiteral("FOLHA 01/") + QStringLiteral("%1").arg(d.count("\x1bJ\x05"), 2, 10, QLatin1Char('0')) + QString(53 - 11, u' '));
    for (int i = 80; i < 86; ++i) EXPECT_EQ(l.value(i), QString(70, u'*'));
    EXPECT_TRUE(l.value(90).startsWith(QString(28, u' ') + QStringLiteral("CNPJ: 12345678000195  BOA VISTA - 39020")));
    EXPECT_TRUE(d.contains(AlinharTexto(QStringLiteral("FOLHA %1/%1").arg(d.count("\x1bJ\x05"), 2, 10, QLatin1Char('0')), 70, QStringLiteral("e"), true).toLatin1()));
}

// ---- the instalment blocks -------------------------------------------------------------------

// Layout 34: the bank slips only, three a row from line 22 (two blanks before the first row,
// four before the others), at most twelve, numbered over all of them.
TEST_F(NotaFiscalLayouts31a40Test, Layout34BoletosDesignados)
{
    const auto entrada = [](int nfnum, int i, int n, const QString &data) {
        return AlinharTexto(QStringLiteral("%1 %2/%3").arg(nfnum, 4, 10, QLatin1Char('0')).arg(i).arg(n), 13, QStringLiteral("d"), true) +
               AlinharTexto(data, 16, QStringLiteral("d"), true) + AlinharTexto(QStringLiteral("25,00"), 16, QStringLiteral("d"), true);
    };
    TResultadoNotasTexto r;
    const int nf = Nota(39134, 123, 14);
    Cheque(123, 15);
    const QByteArray d = Escrever(34, {nf}, false, &r);
    EXPECT_EQ(Linha(d, 22), QStringLiteral("  ") + entrada(123, 1, 14, QStringLiteral("31/12/2026")) + entrada(123, 2, 14, QStringLiteral("30/01/2027")) +
                                entrada(123, 3, 14, QStringLiteral("01/03/2027")));
    EXPECT_TRUE(Linha(d, 23).startsWith(QStringLiteral("    ") + entrada(123, 4, 14, QStringLiteral("31/03/2027"))));
    EXPECT_TRUE(Linha(d, 25).endsWith(entrada(123, 12, 14, QStringLiteral("26/11/2027")))) << Linha(d, 25).toStdString();
    EXPECT_FALSE(d.contains("13/14"));
    EXPECT_FALSE(d.contains("40,00"));   // the cheque
    EXPECT_EQ(r.parcelasOmitidas, QStringList{QStringLiteral("000123-1 (15 parcelas)")});
    // five: three on line 22, two on line 23
    const QByteArray cinco = Escrever(34, {Nota(39134, 124, 5)}, false);
    EXPECT_TRUE(Linha(cinco, 22).endsWith(entrada(124, 3, 5, QStringLiteral("01/03/2027"))));
    EXPECT_EQ(Linha(cinco, 23), QStringLiteral("    ") + entrada(124, 4, 5, QStringLiteral("31/03/2027")) + entrada(124, 5, 5, QStringLiteral("30/04/2027")));
    EXPECT_EQ(Linha(cinco, 24), QStringLiteral(" "));
    // a cheque and one slip: the slip alone, 1/1
    const int umBoleto = Nota(39134, 125, 1);
    Cheque(125, 2);
    EXPECT_TRUE(Linha(Escrever(34, {umBoleto}, false), 22).startsWith(QStringLiteral("  ") + entrada(125, 1, 1, QStringLiteral("31/12/2026"))));
}

// Layouts 32 and 33: seven slips and two cheques give rows of 3, 3 and 1 (32, no limit) ; ten
// slips give nine (33); 33 prints the CST without its origin digit.
TEST_F(NotaFiscalLayouts31a40Test, Layouts32e33BoletosECst)
{
    const int nf32 = Nota(39132, 7201, 7);
    Cheque(7201, 8);
    Cheque(7201, 9);
    const QByteArray d32 = Escrever(32, {nf32}, false);
    EXPECT_TRUE(Linha(d32, 21).startsWith(QStringLiteral("  ") + AlinharTexto(QStringLiteral("7201 1/7"), 13, QStringLiteral("d"), true)));
    EXPECT_TRUE(Linha(d32, 22).contains(QStringLiteral("7201 6/7")));
    EXPECT_EQ(Linha(d32, 23).trimmed().left(8), QStringLiteral("7201 7/7"));
    EXPECT_FALSE(d32.contains("40,00"));
    // no slips: 32 still writes its line of two blanks
    EXPECT_EQ(Linha(Escrever(32, {Nota(39132, 7202, 0)}, false), 21), QStringLiteral("  "));

    const int nf33 = Nota(39133, 7301, 10);
    ExecutarComando(QStringLiteral("update nfi set nfigtcst = '010' where nfinfcod = :0"), nf33);
    TResultadoNotasTexto r;
    const QByteArray d33 = Escrever(33, {nf33}, false, &r);
    EXPECT_TRUE(Linha(d33, 19).startsWith(QStringLiteral("     ") + AlinharTexto(QStringLiteral("7301 1/10"), 9, QStringLiteral("d"), true)));
    EXPECT_TRUE(Linha(d33, 21).contains(QStringLiteral("7301 9/10")));
    EXPECT_FALSE(d33.contains("10/10"));
    EXPECT_EQ(r.parcelasOmitidas, QStringList{QStringLiteral("007301-1 (10 parcelas)")});
    // code, description, blank, CFOP, blank, CST 10, unit
    EXPECT_TRUE(Linha(d33, 25).contains(QStringLiteral(" 5102 10 UN"))) << Linha(d33, 25).toStdString();
}

// Layout 35: six of seven instalments, a cheque shown "CH/DH"; without a carrier the driver
// fills the carrier box.
TEST_F(NotaFiscalLayouts31a40Test, Layout35SeisParcelasEMotorista)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod, parrua, parbai) values"
                                   " (39070, 'JOSE MOTORISTA', '12345678909', 'MG123', 39501, 'RUA DO MOTORISTA', 'VILA') on conflict do nothing"));
    const int nf = Nota(39135, 7501, 6);
    Cheque(7501, 7);
    ExecutarComando(QStringLiteral("update cprpg set cprpgtccod = 39702 where cprpgcprcod = 397501 and cprpgcod = 2"));
    ExecutarComando(QStringLiteral("update nf set nftranspcod = null, nfmotcod = 39070 where nfcod = :0"), nf);
    TResultadoNotasTexto r;
    const QByteArray d = Escrever(35, {nf}, false, &r);
    EXPECT_TRUE(Linha(d, 22).startsWith(QStringLiteral("  | 397501-1  BO    ")));
    EXPECT_TRUE(Linha(d, 22).contains(QStringLiteral(" | 397501-2  CH/DH ")));
    EXPECT_TRUE(Linha(d, 23).contains(QStringLiteral("397501-6")));
    EXPECT_FALSE(d.contains("397501-7"));
    EXPECT_EQ(r.parcelasOmitidas, QStringList{QStringLiteral("007501-1 (7 parcelas)")});
    EXPECT_TRUE(Linha(d, 64).startsWith(QStringLiteral(" JOSE MOTORISTA "))) << Linha(d, 64).toStdString();
    EXPECT_TRUE(Linha(d, 64).contains(QStringLiteral("123.456.789-09")));
    EXPECT_TRUE(Linha(d, 67).startsWith(QStringLiteral(" RUA DO MOTORISTA VILA")));
    EXPECT_TRUE(Linha(d, 73).contains(QStringLiteral("MOT: 39070")));
    // neither carrier nor driver: the box stays empty
    ExecutarComando(QStringLiteral("update nf set nfmotcod = null where nfcod = :0"), nf);
    EXPECT_EQ(Linha(Escrever(35, {nf}, false), 64).left(61), QString(61, u' '));
}

// The wide forms: one row of at most four instalments (31's from column 40, 40's after four
// blanks); 40's state letters in boxes; 37's returned invoice on the page line; an order without
// a plan row keeps its representative.
TEST_F(NotaFiscalLayouts31a40Test, FormulariosLargos)
{
    const auto entrada = [](int cpr, int i, const QString &data) {
        return AlinharTexto(QStringLiteral(" |%1-%2 BO %3 25,00").arg(cpr).arg(i).arg(data), 30, QStringLiteral("d"), true);
    };
    const QString quatro = entrada(393102, 1, QStringLiteral("31/12/2026")) + entrada(393102, 2, QStringLiteral("30/01/2027")) +
                           entrada(393102, 3, QStringLiteral("01/03/2027")) + entrada(393102, 4, QStringLiteral("31/03/2027"));
    const QByteArray d31 = Escrever(31, {Nota(39131, 3102, 5)}, false);
    EXPECT_EQ(Linha(d31, 26), QString(39, u' ') + quatro);
    EXPECT_FALSE(d31.contains("30/04/2027"));
    const int nf40 = Nota(39140, 3102 + 900, 1);
    ExecutarComando(QStringLiteral("update vei set veiufplaca = 'SP' where veicod = 39901"));
    const QByteArray d40 = Escrever(40, {nf40}, false);
    ExecutarComando(QStringLiteral("update vei set veiufplaca = 'GO' where veicod = 39901"));
    EXPECT_EQ(Linha(d40, 25), QStringLiteral("    ") + entrada(394002, 1, QStringLiteral("31/12/2026")));
    EXPECT_EQ(Linha(d40, 72).mid(104, 10), QStringLiteral("  S    P  "));
    EXPECT_EQ(Linha(d40, 9), QStringLiteral(" "));   // an exit: no entry mark
    // an entry invoice: its mark alone on line 9
    ExecutarComando(QStringLiteral("update opnf set opnfnat = 'E' where opnfcod = 39140"));
    const QByteArray entradaNf = Escrever(40, {nf40}, false);
    ExecutarComando(QStringLiteral("update opnf set opnfnat = 'S' where opnfcod = 39140"));
    EXPECT_EQ(Linha(entradaNf, 9), QString(95, u' ') + QStringLiteral("X"));
    EXPECT_TRUE(Linha(entradaNf, 7).startsWith(QString(96, u' ') + QString(47, u' ') + QStringLiteral("004002")));
    // 37: a return shows the returned invoice on line 79; an order without a plan row still
    // prints its representative
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod, pvpedcli, pvppcod) values (39302, 39001, 'FT', 39030, 39020, 'PC-99', 39899)"
                                   " on conflict do nothing"));
    const int nf37 = Nota(39137, 3702, 1);
    ExecutarComando(QStringLiteral("update nfi set nfippcod = 39302 where nfinfcod = :0"), nf37);
    ExecutarComando(QStringLiteral("update nf set nfdevnum = 55, nfdevserie = '1' where nfcod = :0"), nf37);
    const QByteArray d37 = Escrever(37, {nf37}, false);
    EXPECT_EQ(Linha(d37, 79), QString(6, u' ') + AlinharTexto(QStringLiteral("FOLHA:01/01 Fant:BOA VISTA Car:4391 RCA:39030 MOT:0000 Ped.:39302 Dev.NF:000055-1"), 146,
                                                              QStringLiteral("e"), true));
    EXPECT_EQ(Linha(d37, 12).mid(6 + 45, 50), QString(50, u' '));   // no plan
}

TEST_F(NotaFiscalLayouts31a40Test, QuantidadeZeroDaUnitarioZero)
{
    const int nf = Nota(39138, 7801);
    ExecutarComando(QStringLiteral("update nfi set nfiqtde = 0 where nfinfcod = :0"), nf);
    EXPECT_TRUE(Linha(Escrever(38, {nf}, false), 22).contains(QStringLiteral("   000      0,00")));
}

// ---- the dispatcher ------------------------------------------------------------------------

// the print program, refusing a job with the message these tests expect
class LpLayouts31a40 : public TProgramaLpTeste {
public:
    explicit LpLayouts31a40(int codigoSaida = 0) : TProgramaLpTeste(codigoSaida, "lp: impressora fila38 recusou o trabalho") {}
};

class DespachanteLayouts31a40Test : public DespachanteNotasTextoTeste<NotaFiscalTextoTeste> {};

// To the queue every layout prints and marks once; to the file 38 marks, 32 to 35 do not.
TEST_F(DespachanteLayouts31a40Test, FilaEArquivoPorLayout)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const struct {
        int operacao;
        const char *fila, *arquivo;
        bool marcaArquivo;
    } casos[] = {{39138, "fila38", "Pedido.txt", true}, {39132, "fila32", "Nota.txt", false}, {39133, "fila33", "Nota.txt", false},
                 {39134, "fila34", "Nota.txt", false},  {39135, "fila35", "Nota.txt", false}, {39136, "fila36", "Nota.txt", false},
                 {39137, "fila37", "Nota.txt", false},  {39131, "fila31", "Nota.txt", false}, {39140, "fila40", "Nota.txt", false}};
    int carregamento = 8000;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fila);
        LpLayouts31a40 lp;
        const int naFila = ImprimirNaFila(c.operacao, ++carregamento);
        EXPECT_TRUE(lp.argumentos().contains(QString::fromLatin1(c.fila) + u'\n'));
        EXPECT_EQ(Status(naFila), QStringLiteral("IM"));
        EXPECT_EQ(LinhasIM(naFila), 1);

        Carregamento(++carregamento);
        const QString arquivo = PastaAreaTrabalho() + QLatin1Char('/') + QString::fromLatin1(c.arquivo);
        QFile::remove(arquivo);
        const int noArquivo = Nota(c.operacao, carregamento, 1, QString(), carregamento);
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        r.responder(QStringLiteral("OK"));
        EXPECT_EQ(Imprimir(carregamento, MarcadorArquivoNF), 1);
        EXPECT_TRUE(QFileInfo::exists(arquivo));
        EXPECT_EQ(Status(noArquivo), c.marcaArquivo ? QStringLiteral("IM") : QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(noArquivo), c.marcaArquivo ? 1 : 0);
    }
}

// Refused before anything is marked or written: 38 on a queue the spooler refuses, items per
// form 1, Pedido.txt that cannot be written.
TEST_F(DespachanteLayouts31a40Test, RecusasNaoMarcamNemEscrevem)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString pedido = PastaAreaTrabalho() + QStringLiteral("/Pedido.txt");
    const struct {
        int elqinf;
        QString impressora;
        int saidaLp;
        bool pedidoBloqueado;
        const char *mensagem;
    } casos[] = {
        {20, QString(), 2, false, "lp: impressora fila38 recusou o trabalho"},
        {1, QString(), 0, false, "O layout 38 da operação 39138 não tem uma quantidade de itens por formulário válida (1; o mínimo é 2)."},
        {20, MarcadorArquivoNF, 0, true, "Pedido.txt"},
    };
    int carregamento = 8100;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        Carregamento(++carregamento);
        ExecutarComando(QStringLiteral("update el set elqinf = :0 where elempparcod = 39001 and ellaycod = 38"), c.elqinf);
        const int nf = Nota(39138, carregamento, 1, QString(), carregamento);
        QFile::remove(pedido);
        QDir().rmdir(pedido);
        if (c.pedidoBloqueado) { ASSERT_TRUE(QDir().mkpath(pedido)); }
        LpLayouts31a40 lp(c.saidaLp);
        ImprimirRecusado(carregamento, c.impressora, c.mensagem);
        EXPECT_EQ(Status(nf), QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(nf), 0);
        if (c.saidaLp == 0) { EXPECT_TRUE(lp.trabalho().isEmpty()); }
        EXPECT_FALSE(QFileInfo(pedido).isFile());
        QDir().rmdir(pedido);
    }
    ExecutarComando(QStringLiteral("update el set elqinf = 20 where elempparcod = 39001 and ellaycod = 38"));
}

// The closing names each invoice whose instalments are not all on the form, cheques included.
TEST_F(DespachanteLayouts31a40Test, AvisoDeParcelasForaDoFormulario)
{
    Carregamento(8201);
    Nota(39134, 8201, 13, QString(), 8201);
    Carregamento(8202);
    Nota(39132, 8202, 2, QString(), 8202);
    Cheque(8202, 3);
    LpLayouts31a40 lp;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(8201, QString()), 1);
    EXPECT_EQ(r.textos().join(u'|').trimmed().toStdString(),
              QStringLiteral("Foi impressa 1 Nota Fiscal.\nO formulário lista só as parcelas de boleto (até 12); as demais não foram impressas nas notas "
                             "fiscais: 008201-1 (13 parcelas).")
                  .toStdString());
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(8202, QString()), 1);
    EXPECT_TRUE(r.textos().join(u'|').contains(
        QStringLiteral("O formulário lista só as parcelas de boleto; as demais não foram impressas nas notas fiscais: 008202-1 (3 parcelas).")));
}

// Layout 38 first-printed to the file here while another station first-prints the same invoice
// to its queue: printed once, one "IM" row, no file.
TEST_F(DespachanteLayouts31a40Test, DuasEstacoesImprimemUmaVez)
{
    DuasEstacoesNoArquivo(39138, 8301, QStringLiteral("estacao_l38"));
}

} // namespace
