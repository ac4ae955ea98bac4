// The fiscal printer layer: the messages of the library's codes and status bytes, the drawer,
// and the simulated printer against what a real one refuses and writes (coupons, readings,
// the day's Z, memory download, CAT-52, SPED and Sintegra files in their layouts).
#include "framework/devices/DownloadCAT52.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/devices/ProgramacaoECF.h"
#include "framework/devices/RegistroComandosECF.h"
#include "framework/devices/RetornoBematech.h"
#include "support/RespondedorDialogos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Parses a decimal literal as text, so an amount such as 5.50 reaches Decimal without passing
// through a binary floating-point value.
Decimal DE(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Answers the lines of a written file without their terminators. A file that cannot be opened
// gives an empty list, the same answer as an empty file, so a test that needs the file to exist
// must check that separately.
QStringList LinhasArquivoECF(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The split is on CR LF alone: a file written with bare LF would come back as one long line
    // and fail the counts. The loop after it drops the empty pieces left by the closing
    // terminator, while blank lines in the middle stay.
    QStringList l = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    while (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

// the simulated printer in a fresh folder, on a clock the test moves
class ImpressoraFiscalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog responder is one shared instance, so answers and texts left by an earlier
        // test would otherwise be counted in this one.
        RespondedorDialogos::instancia().limpar();
        ecf = std::make_unique<TImpressoraFiscalSimulada>(pasta.path() + QStringLiteral("/ecf"));
        // The clock is a callback that reads the member at the moment of the call. Assigning to
        // agora is therefore enough to move the printer to another day; it need not be built
        // again.
        ecf->DefinirRelogio([this] { return agora; });
    }
    void TearDown() override { RespondedorDialogos::instancia().limpar(); }
    // Switches a condition of the simulated printer on or off by the presence of an empty file in
    // its folder. It takes the folder from ecf, so it cannot be used once a test has released that
    // pointer.
    void sinalizar(const QString &arquivo, bool ligado)
    {
        const QString c = ecf->pasta() + QLatin1Char('/') + arquivo;
        if (ligado) {
            // Opening for writing is what creates the file; nothing is written, and the destructor
            // closes it at the end of the block.
            QFile f(c);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            QFile::remove(c);
        }
    }
    // one paid coupon of items (code, quantity, price) on rate 01 (18 %)
    void cupom(const std::vector<std::tuple<const char *, const char *, const char *>> &itens, const char *cpf = "")
    {
        // A fatal assertion here returns from this helper, not from the test that called it, so
        // the test goes on with the coupon unfinished and its later checks fail too.
        ASSERT_EQ(ecf->AbreCupom(QString::fromLatin1(cpf)), 1);
        Decimal total;
        for (const auto &[cod, q, v] : itens) {
            ASSERT_EQ(ecf->VendeItem(QString::fromLatin1(cod), QStringLiteral("PRODUTO ") + QString::fromLatin1(cod), QStringLiteral("01"),
                                     QStringLiteral("UN"), DE(q), DE(v), Decimal()),
                      1);
            // Rounds line by line to two places before adding, so that the payment equals the sum
            // of the item lines. For 2 x 5.50 and 1 x 3.00 it pays 11.00 + 3.00 = 14.00.
            total += (DE(q) * DE(v)).arredondado(2);
        }
        ASSERT_EQ(ecf->IniciaFechamentoCupom(QStringLiteral("D"), QStringLiteral("$"), Decimal()), 1);
        ASSERT_EQ(ecf->EfetuaFormaPagamento(QStringLiteral("Dinheiro"), total), 1);
        ASSERT_EQ(ecf->TerminaFechamentoCupom(QString()), 1);
    }
    // Declared before ecf, so it is destroyed after it: the folder is still there while the
    // printer is torn down.
    QTemporaryDir pasta;
    // The start date matters to the tests that compare days: the day after it, 3 March 2026, is
    // expected as the movement of the second Z.
    QDateTime agora{QDate(2026, 3, 2), QTime(9, 0)};
    std::unique_ptr<TImpressoraFiscalSimulada> ecf;
};

} // namespace

// Each code is checked twice, through the function that shows the dialog and through the one that
// just looks the message up, so the two cannot drift apart. Accepted codes include negative ones,
// so the sign alone does not tell success from failure.
TEST(RetornoBematechTest, CodigosDaBiblioteca)
{
    // The text and the title are null for accepted codes; they are read just in the branch for
    // refused ones.
    struct Caso {
        int codigo;
        bool aceito;
        const char *texto;
        const char *titulo;
    };
    const Caso casos[] = {
        {1, true, nullptr, nullptr},
        {-9, true, nullptr, nullptr},
        {-17, true, nullptr, nullptr},
        {2, true, nullptr, nullptr},
        {0, false, "Erro de Comunicação !", "Erro"},
        {-2, false, "Parâmetro Inválido !", "Erro"},
        {-6, false, "Impressora Desligada ou Desconectada", "Atenção"},
        {-24, false, "Forma de pagamento não programada.", "Atenção"},
        {-27, false, "Status da impressora diferente de 6,0,0 (ACK, ST1 e ST2).", "Atenção"},
        {-28, false, "Não há Informações para serem Impressas !", "Atenção"},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const Caso &c : casos) {
        r.limpar();
        // An answer is queued only where a dialog is expected, and the responder is cleared on
        // each turn, so the count of texts below belongs to this code alone.
        if (!c.aceito) r.responder(QStringLiteral("OK"));
        EXPECT_EQ(VerificarRetornoBematech(c.codigo), c.aceito) << c.codigo;
        if (c.aceito) {
            EXPECT_TRUE(r.textos().isEmpty()) << c.codigo;
            EXPECT_FALSE(MensagemRetornoBematech(c.codigo).has_value());
        } else {
            // Fatal, because front() on an empty list is undefined.
            ASSERT_EQ(r.textos().size(), 1) << c.codigo;
            EXPECT_EQ(r.textos().front(), QString::fromUtf8(c.texto));
            EXPECT_EQ(r.titulos().front(), QString::fromUtf8(c.titulo));
            // The error flag must agree with the title: code -2 has the title "Erro" and gives
            // true, code -6 has "Atenção" and gives false.
            EXPECT_EQ(MensagemRetornoBematech(c.codigo)->erro, QString::fromUtf8(c.titulo) == QLatin1String("Erro"));
        }
    }
    r.limpar();
}

// The lines come from bit 7 down to bit 0, first for ST1 and then for ST2. Callers that show them
// depend on this order.
TEST(RetornoBematechTest, LinhasDosBytesDeStatus)
{
    struct Caso {
        int ack, st1, st2;
        QStringList linhas;
    };
    // In the first row 0x81 sets bits 7 and 0 of ST1 and 0x04 sets bit 2 of ST2, which makes three
    // lines. The last two rows carry set bits with an acknowledge byte other than 6, and those
    // bits must then be ignored.
    const Caso casos[] = {
        {6, 0x81, 0x04, {QStringLiteral("BIT 7 - Fim de Papel"), QStringLiteral("BIT 0 - Nº de Parâmetros Inválidos"), QStringLiteral("BIT 2 - Cancelamento ñ Permitido")}},
        {6, 0, 0, {}},
        {6, 0x02, 0x01, {QStringLiteral("BIT 1 - Cupom Aberto"), QStringLiteral("BIT 0 - Comando não Executado")}},
        {21, 0x81, 0x04, {}},
        {0, 0xFF, 0xFF, {}},
    };
    for (const Caso &c : casos) EXPECT_EQ(LinhasStatusMFD(c.ack, c.st1, c.st2), c.linhas) << c.ack << ' ' << c.st1 << ' ' << c.st2;
    // With both bytes full, each of the 2 x 8 bits must have a text of its own line; a bit without
    // one would make the list shorter than 16.
    EXPECT_EQ(LinhasStatusMFD(6, 0xFF, 0xFF).size(), 16);
    EXPECT_EQ(LinhasStatusMFD(6, 0xFF, 0xFF).front(), QStringLiteral("BIT 7 - Fim de Papel"));
    EXPECT_EQ(LinhasStatusMFD(6, 0xFF, 0xFF).back(), QStringLiteral("BIT 0 - Comando não Executado"));
}

TEST_F(ImpressoraFiscalTest, StatusNoMemoENAKSemEncerrarOPrograma)
{
    // paper out with a coupon open: ST1 bits 7 and 1, in the list and in the memo alike
    ASSERT_EQ(ecf->AbreCupom(QString()), 1);
    // Set after the coupon is opened: the status must show both conditions at once, and a printer
    // without paper refuses to print.
    sinalizar(TImpressoraFiscalSimulada::ArquivoSemPapel, true);
    QPlainTextEdit memo;
    const QStringList linhas = StatusImpressoraMFD(*ecf, &memo);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("BIT 7 - Fim de Papel"), QStringLiteral("BIT 1 - Cupom Aberto")}));
    EXPECT_EQ(memo.toPlainText().split(QLatin1Char('\n')), linhas);
    // paper out: nothing prints, and the printer says the command was not run
    EXPECT_EQ(ecf->VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("01"), QStringLiteral("UN"), Decimal(1), Decimal(1), Decimal()), -27);

    // NAK: the box, no line, and the program goes on
    sinalizar(TImpressoraFiscalSimulada::ArquivoNAK, true);
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    // The flag is declared before the context object, so the object goes first at the end of the
    // test and takes the connection with it. The lambda holds a reference to this local and must
    // not outlive it.
    bool encerrou = false;
    QObject contexto;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &contexto, [&encerrou] { encerrou = true; });
    // A second, empty memo is needed: the first still holds the lines of the paper-out status, and
    // the check is that NAK writes none.
    QPlainTextEdit memo2;
    EXPECT_TRUE(StatusImpressoraMFD(*ecf, &memo2).isEmpty());
    EXPECT_TRUE(memo2.toPlainText().isEmpty());
    EXPECT_EQ(r.textos(), QStringList{QStringLiteral("A Impressora retornou NAK.")});
    // Lets work posted to the event queue run before the flag is read; a check made straight after
    // the call would miss it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(encerrou);
    int estado = -1;
    // The files for paper out and for NAK are both still in place, yet the drawer query answers 1:
    // neither condition stops it.
    EXPECT_EQ(ecf->VerificaEstadoGaveta(estado), 1);
}

// The drawer's state, the serial number and the port are all kept in the printer's folder, which
// is why the test can change them from outside the object and why a second printer on the same
// folder finds them again.
TEST_F(ImpressoraFiscalTest, GavetaSerieEPortaDesligada)
{
    EXPECT_FALSE(GavetaAberta(*ecf));
    EXPECT_EQ(AcionarGaveta(*ecf), 1);
    EXPECT_TRUE(GavetaAberta(*ecf));
    EXPECT_EQ(ecf->AcionamentosGaveta(), 1);
    sinalizar(TImpressoraFiscalSimulada::ArquivoGavetaAberta, false);   // the cashier shuts it
    EXPECT_FALSE(GavetaAberta(*ecf));

    // The library's convention is a buffer the caller has already sized with blanks. The serial
    // must fill exactly that width, padding included, hence the separate check that the trimmed
    // text is not empty.
    QString serie(TamanhoNumeroSerieECF, QLatin1Char(' '));
    ASSERT_EQ(ecf->NumeroSerie(serie), 1);
    EXPECT_EQ(serie.size(), TamanhoNumeroSerieECF);
    EXPECT_FALSE(serie.trimmed().isEmpty());
    // the same printer tomorrow keeps its serial
    QString outra;
    // This call starts from a string that was not sized beforehand, and the result must still be
    // the same, padding and all.
    TImpressoraFiscalSimulada mesma(ecf->pasta());
    ASSERT_EQ(mesma.NumeroSerie(outra), 1);
    EXPECT_EQ(outra, serie);

    // port off: every call answers -6 and writes nothing back; the drawer counts as closed
    sinalizar(TImpressoraFiscalSimulada::ArquivoGavetaAberta, true);
    // The drawer's file was put back just before, so the answer "closed" further down comes from
    // the port being off and not from the drawer itself.
    sinalizar(TImpressoraFiscalSimulada::ArquivoDesligada, true);
    QString s(TamanhoNumeroSerieECF, QLatin1Char(' '));
    EXPECT_EQ(ecf->NumeroSerie(s), -6);
    // A caller that ignores the return code would find its blanks here, not half a serial.
    EXPECT_EQ(s, QString(TamanhoNumeroSerieECF, QLatin1Char(' ')));
    EXPECT_EQ(ecf->AbreCupom(QString()), -6);
    EXPECT_EQ(ecf->LeituraX(), -6);
    EXPECT_FALSE(GavetaAberta(*ecf));
    EXPECT_EQ(AcionarGaveta(*ecf), -6);
}

// The rates and payment forms read back as programmed, in index order with their kind; an
// item sold by the index of its rate; the port off reads nothing.
TEST_F(ImpressoraFiscalTest, AliquotasEFormasProgramadasLidas)
{
    // Rates are programmed as four digits in hundredths of a percent, "1700" being 17.00. The
    // second argument picks the kind: 0 is read back as T and 1 as S.
    ASSERT_EQ(ecf->ProgramaAliquota(QStringLiteral("1700"), 0), 1);
    ASSERT_EQ(ecf->ProgramaAliquota(QStringLiteral("0500"), 1), 1);
    ASSERT_EQ(ecf->ProgramaFormaPagamentoMFD(QStringLiteral("CARTAO CREDITO"), QString()), 1);
    std::vector<TAliquotaECF> aliquotas;
    ASSERT_EQ(LerAliquotasECF(*ecf, aliquotas), 1);
    QStringList lidas;
    for (const TAliquotaECF &a : aliquotas) lidas << a.indice + a.tipo + a.aliquota.paraTextoBR(2);
    // Three rates exist before the test programs any, so the new ones take the next free indexes,
    // 04 and 05. The joined text checks index, kind and value in one comparison.
    EXPECT_EQ(lidas, (QStringList{QStringLiteral("01T18,00"), QStringLiteral("02T12,00"), QStringLiteral("03T7,00"), QStringLiteral("04T17,00"),
                                  QStringLiteral("05S5,00")}));
    // The answer is the two-digit index that the sale command expects, not the percentage. A rate
    // that is not programmed gives an empty string.
    EXPECT_EQ(IndiceAliquotaICMSECF(aliquotas, DE("17")), QStringLiteral("04"));
    EXPECT_EQ(IndiceAliquotaICMSECF(aliquotas, DE("5")), QString());   // an ISS rate is no ICMS one
    EXPECT_EQ(IndiceAliquotaICMSECF(aliquotas, DE("25")), QString());
    QStringList formas;
    ASSERT_EQ(LerFormasPagamentoECF(*ecf, formas), 1);
    EXPECT_EQ(formas, (QStringList{QStringLiteral("Dinheiro"), QStringLiteral("CARTAO CREDITO")}));
    // The form is found by part of its name and regardless of case: "cartao" matches "CARTAO
    // CREDITO". The position is counted from zero, so -1 is the answer for a form that is absent.
    EXPECT_EQ(IndiceFormaPagamentoECF(formas, QStringLiteral("cartao")), 1);
    EXPECT_EQ(IndiceFormaPagamentoECF(formas, QStringLiteral("CHEQUE")), -1);

    ASSERT_EQ(ecf->AbreCupom(QString()), 1);
    // The index looked up for 17 % goes straight into the sale. The next call passes "17" itself,
    // which has the same shape but is read as an index.
    EXPECT_EQ(ecf->VendeItem(QStringLiteral("10"), QStringLiteral("ARROZ"), IndiceAliquotaICMSECF(aliquotas, DE("17")), QStringLiteral("UN"), DE("1"),
                             DE("10"), Decimal()),
              1);
    EXPECT_EQ(ecf->VendeItem(QStringLiteral("11"), QStringLiteral("FEIJAO"), QStringLiteral("17"), QStringLiteral("UN"), DE("1"), DE("10"), Decimal()),
              -3);   // no 17th rate

    sinalizar(TImpressoraFiscalSimulada::ArquivoDesligada, true);
    // The vector and the list still hold the values read above, so the emptiness checks prove that
    // a failed read clears its output and leaves no stale rates behind.
    EXPECT_EQ(LerAliquotasECF(*ecf, aliquotas), -6);
    EXPECT_TRUE(aliquotas.empty());
    EXPECT_EQ(LerFormasPagamentoECF(*ecf, formas), -6);
    EXPECT_TRUE(formas.isEmpty());
}

TEST_F(ImpressoraFiscalTest, CupomContadoresETotalizadores)
{
    // The customer's number goes in with its punctuation and is expected back as digits alone. The
    // total is 2 x 5.50 + 3.00 = 14.00.
    cupom({{"10", "2", "5.50"}, {"11", "1", "3.00"}}, "123.456.789-09");
    QString coo(TamanhoNumeroCupomECF, QLatin1Char(' '));
    ASSERT_EQ(ecf->NumeroCupom(coo), 1);
    // The coupon number is text with leading zeros, six characters wide.
    EXPECT_EQ(coo, QStringLiteral("000001"));
    const auto docs = ecf->Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].total(), DE("14.00"));
    EXPECT_EQ(docs[0].cpfCnpj, QStringLiteral("12345678909"));
    // The totalizer's name joins the kind and the rate in hundredths: index 01 is taxed at 18.00
    // %, so it becomes T1800.
    EXPECT_EQ(docs[0].itens[0].totalizador, QStringLiteral("T1800"));

    // refusals of a real printer
    struct Recusa {
        // The call is kept as a function so that it runs inside the loop, when the coupon is in
        // the state the row relies on, and not while the table is being built.
        std::function<int()> chamada;
        int codigo;
    };
    ASSERT_EQ(ecf->AbreCupom(QString()), 1);
    // The rows share the one open, empty coupon and run in this order. Each must be refused
    // without changing it: if an item got through, for example, the row that expects a closing
    // without items to fail would no longer hold.
    const Recusa recusas[] = {
        {[this] { return ecf->AbreCupom(QString()); }, -1},                                   // one already open
        {[this] { return ecf->VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("09"), QStringLiteral("UN"), Decimal(1), Decimal(1), Decimal()); }, -3},
        {[this] { return ecf->VendeItem(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("01"), QStringLiteral("UN"), Decimal(), Decimal(1), Decimal()); }, -2},
        {[this] { return ecf->EfetuaFormaPagamento(QStringLiteral("Dinheiro"), Decimal(1)); }, -1},   // before the closing
        {[this] { return ecf->IniciaFechamentoCupom(QStringLiteral("D"), QStringLiteral("$"), Decimal()); }, -1},   // no item
        {[this] { return ecf->ReducaoZ(QString(), QString()); }, -1},                       // coupon open
    };
    for (const Recusa &r : recusas) EXPECT_EQ(r.chamada(), r.codigo);
    int ack = 0, st1 = 0, st2 = 0, st3 = 0;
    // The status describes the last command, here the refused Z, so ST2 reports a command not run
    // while ST1 shows the coupon still open.
    ecf->RetornoImpressoraMFD(ack, st1, st2, st3);
    EXPECT_EQ(LinhasStatusMFD(ack, st1, st2), (QStringList{QStringLiteral("BIT 1 - Cupom Aberto"), QStringLiteral("BIT 0 - Comando não Executado")}));
    // "FF" takes the place of a rate index and books the item outside the taxed totals. 1.5 x 4.00
    // gives 6.00, and the 10 % discount of the closing takes off 0.60, leaving 5.40 due.
    ASSERT_EQ(ecf->VendeItem(QStringLiteral("12"), QStringLiteral("ARROZ"), QStringLiteral("FF"), QStringLiteral("KG"), DE("1.5"), DE("4.00"), Decimal()), 1);
    ASSERT_EQ(ecf->IniciaFechamentoCupom(QStringLiteral("D"), QStringLiteral("%"), Decimal(10)), 1);
    EXPECT_EQ(ecf->EfetuaFormaPagamento(QStringLiteral("Cheque"), Decimal(10)), -24);
    // The form is matched regardless of case: "dinheiro" finds "Dinheiro". "Cheque", refused just
    // before, was not programmed.
    ASSERT_EQ(ecf->EfetuaFormaPagamento(QStringLiteral("dinheiro"), Decimal(5)), 1);
    EXPECT_EQ(ecf->TerminaFechamentoCupom(QString()), -1);   // 5,40 due, 5,00 paid
    // The refused finish leaves the coupon open for further payments. 5.00 + 1.00 = 6.00 now
    // covers 5.40, and paying more than is due is accepted.
    ASSERT_EQ(ecf->EfetuaFormaPagamento(QStringLiteral("Dinheiro"), Decimal(1)), 1);
    ASSERT_EQ(ecf->TerminaFechamentoCupom(QString()), 1);

    // The totals come back as one string of fixed fields, 14 digits each, in cents. Field n starts
    // at n * 14, so the fields read below are numbers 0, 16 and 19.
    QString totais(TamanhoTotalizadoresECF, QLatin1Char(' '));
    ASSERT_EQ(ecf->VerificaTotalizadoresParciais(totais), 1);
    ASSERT_EQ(totais.size(), TamanhoTotalizadoresECF);
    EXPECT_EQ(totais.mid(0, 14).toLongLong(), 1400);           // rate 01: 14,00
    EXPECT_EQ(totais.mid(16 * 14, 14).toLongLong(), 540);      // F: 6,00 less 10 %
    EXPECT_EQ(totais.mid(19 * 14, 14).toLongLong(), 60);       // discounts

    // the last coupon cancelled: it stays in the memory, marked
    ASSERT_EQ(ecf->CancelaCupom(), 1);
    EXPECT_TRUE(ecf->Documentos().back().cancelado);
    // The first coupon of the test is still valid, yet the call is refused: cancelling reaches the
    // last coupon and goes no further back.
    EXPECT_EQ(ecf->CancelaCupom(), -1);                         // nothing left to cancel
}

// A Z closes the day of its movement, which may be earlier than the day it is printed. The clock
// is moved by hand to check both cases: a Z on the day itself, and one made a day late that closes
// the day before and lets the current day sell.
TEST_F(ImpressoraFiscalTest, ReducaoZEncerraODia)
{
    cupom({{"10", "1", "2.00"}});
    ASSERT_EQ(ecf->LeituraX(), 1);
    ASSERT_EQ(ecf->ReducaoZ(QString(), QString()), 1);
    // a coupon after the day's Z: refused with its code's message
    const int codigo = ecf->AbreCupom(QString());
    EXPECT_EQ(codigo, -1);
    // The dialog's answer is queued before the call that shows it.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(VerificarRetornoBematech(codigo));
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto(), QStringLiteral("Erro de Execução na Função. Verifique!"));
    EXPECT_EQ(ecf->ReducaoZ(QString(), QString()), -1);          // one Z a day
    // next day sells; a day left without its Z blocks the one after until its Z
    agora = agora.addDays(1);
    cupom({{"10", "1", "3.00"}});
    agora = agora.addDays(1);
    EXPECT_EQ(ecf->AbreCupom(QString()), -1);
    ASSERT_EQ(ecf->ReducaoZ(QString(), QString()), 1);          // the Z of yesterday's movement
    // Accepted on the same date as the Z just made, because that Z closed 3 March and not 4 March.
    cupom({{"10", "1", "4.00"}});
    const auto docs = ecf->Documentos();
    std::vector<TDocumentoECF> zs;
    // The memory holds coupons and readings besides the Z reports, so these are picked out by
    // type; they stay in the order in which they were made.
    for (const auto &d : docs)
        if (d.tipo == QLatin1String("RZ")) zs.push_back(d);
    ASSERT_EQ(zs.size(), 2u);
    EXPECT_EQ(zs[1].movimento, QDate(2026, 3, 3));
    EXPECT_EQ(zs[1].crz, 2);
    // Movement of 3 March alone. The grand total runs on over the days, 2.00 + 3.00 = 5.00; the
    // 4.00 sold after this Z is not in it.
    EXPECT_EQ(zs[1].vendaBruta, DE("3.00"));
    EXPECT_EQ(zs[1].grandeTotal, DE("5.00"));
    EXPECT_EQ(zs[0].cooInicial, 1);
    // Readings use up document numbers too: the coupon is 1, the X reading 2 and the Z itself 3.
    EXPECT_EQ(zs[0].coo, 3);
}

namespace {
// counts the downloads a dialog asks of the printer
class ImpressoraContandoDownloads : public TImpressoraFiscalSimulada {
public:
    using TImpressoraFiscalSimulada::TImpressoraFiscalSimulada;
    int downloads = 0;
    // Passes the call on unchanged, so the dialog still gets a real file.
    int DownloadMFD(const QString &a, const QString &t, const QString &i, const QString &f, const QString &u) override
    {
        // Counted before the call is passed on, so a refused download counts as well.
        ++downloads;
        return TImpressoraFiscalSimulada::DownloadMFD(a, t, i, f, u);
    }
};
} // namespace

TEST_F(ImpressoraFiscalTest, CAT52DeTresDias)
{
    // Works in the folder of the fixture's printer but is an object of its own, so it needs the
    // clock set again. The fixture's printer is released below, leaving one object at work on the
    // folder.
    ImpressoraContandoDownloads impressora(ecf->pasta());
    impressora.DefinirRelogio([this] { return agora; });
    ecf = nullptr;
    const int cupons[] = {2, 1, 3};
    // Sells 2, 1 and 3 coupons on consecutive days. Each day has to end with its Z, since a day
    // left open would block the first coupon of the next.
    for (int dia = 0; dia < 3; ++dia) {
        agora = QDateTime(QDate(2026, 3, 2 + dia), QTime(10, 0));
        for (int c = 0; c < cupons[dia]; ++c) {
            ASSERT_EQ(impressora.AbreCupom(QString()), 1);
            ASSERT_EQ(impressora.VendeItem(QStringLiteral("77"), QStringLiteral("FEIJAO"), QStringLiteral("02"), QStringLiteral("KG"), Decimal(c + 1),
                                           DE("8.90"), Decimal()),
                      1);
            ASSERT_EQ(impressora.IniciaFechamentoCupom(QStringLiteral("A"), QStringLiteral("$"), Decimal()), 1);
            // Covers the dearest coupon as well: its quantity is 3, and 3 x 8.90 is 26.70.
            ASSERT_EQ(impressora.EfetuaFormaPagamento(QStringLiteral("Dinheiro"), Decimal(100)), 1);
            ASSERT_EQ(impressora.TerminaFechamentoCupom(QString()), 1);
        }
        ASSERT_EQ(impressora.ReducaoZ(QString(), QString()), 1);
    }
    // an empty folder never reaches the printer
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(GerarArquivosCAT52(impressora, QString(), QDate(2026, 3, 2), QDate(2026, 3, 4)).concluido);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Informe a pasta dos Arquivos que serão gerados."));
    // The folder is checked before anything is asked of the printer, so a wrong entry does not
    // cost the user a download.
    EXPECT_EQ(impressora.downloads, 0);

    // the last date first still counts forward from the first date given
    const QString destino = pasta.path() + QStringLiteral("/cat52");
    const TResultadoCAT52 res = GerarArquivosCAT52(impressora, destino, QDate(2026, 3, 2), QDate(2026, 3, 4));
    ASSERT_TRUE(res.concluido);
    // One download serves the three days; the daily files are cut from it.
    EXPECT_EQ(impressora.downloads, 1);
    ASSERT_EQ(res.arquivos.size(), 3);
    QString serie;
    impressora.NumeroSerie(serie);
    for (int dia = 0; dia < 3; ++dia) {
        const QString arquivo = res.arquivos[dia];
        // The file name is the serial without its padding, an underscore and the date. Inside the
        // file the serial is padded to 20 characters.
        EXPECT_EQ(QFileInfo(arquivo).fileName(), serie.trimmed() + QLatin1Char('_') + QDate(2026, 3, 2 + dia).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt"));
        const QStringList linhas = LinhasArquivoECF(arquivo);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_TRUE(linhas.front().startsWith(QStringLiteral("E01") + serie.leftJustified(20)));
        int e14 = 0, e12 = 0;
        for (const QString &l : linhas) {
            if (l.startsWith(QStringLiteral("E14"))) ++e14;
            if (l.startsWith(QStringLiteral("E12"))) {
                ++e12;
                // The sum is the offset of the date field, 64, written out by the widths of the
                // fields before it.
                EXPECT_EQ(l.mid(3 + 20 + 1 + 20 + 2 + 18, 8), QDate(2026, 3, 2 + dia).toString(QStringLiteral("yyyyMMdd")));   // movement day
            }
        }
        EXPECT_EQ(e14, cupons[dia]) << dia;
        EXPECT_EQ(e12, 1) << dia;
    }
    // the last date before the first: as many days, counted forward from the first (4 to 6
    // March); the day already there is overwritten, the days without sales hold no coupon
    const TResultadoCAT52 volta = GerarArquivosCAT52(impressora, destino, QDate(2026, 3, 4), QDate(2026, 3, 2));
    ASSERT_TRUE(volta.concluido);
    ASSERT_EQ(volta.arquivos.size(), 3);
    EXPECT_EQ(volta.arquivos[0], res.arquivos[2]);
    // The first run wrote 2 to 4 March and the second 4 to 6 March; 4 March is shared, so there
    // are five files and not six.
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), 5);
    // The pattern is anchored to the start of the line, so the same characters inside another
    // record do not count as a coupon.
    EXPECT_EQ(LinhasArquivoECF(volta.arquivos[2]).filter(QRegularExpression(QStringLiteral("^E14"))).size(), 0);
    // a printer that cannot download: message, the dialog stays open
    {
        // The file is made by hand because the fixture's helper goes through ecf, which was
        // released at the start of this test.
        QFile desligada(impressora.pasta() + QLatin1Char('/') + TImpressoraFiscalSimulada::ArquivoDesligada);
        ASSERT_TRUE(desligada.open(QIODevice::WriteOnly));
    }
    r.limpar();
    // Two answers are queued because two dialogs follow: the message for the printer's code, then
    // the one about the failed download. The clear before them makes texts 0 and 1 belong to this
    // call.
    r.responder(QStringLiteral("OK"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(GerarArquivosCAT52(impressora, destino, QDate(2026, 3, 2), QDate(2026, 3, 2)).concluido);
    ASSERT_EQ(r.textos().size(), 2);
    EXPECT_EQ(r.textos()[0], QStringLiteral("Impressora Desligada ou Desconectada"));
    EXPECT_EQ(r.textos()[1].trimmed(), QStringLiteral("Não foi possível fazer o download do Arquivo MFD da memória da impressora."));
    r.limpar();
}

TEST_F(ImpressoraFiscalTest, SpedESintegraNosLeiautes)
{
    // Set before the first coupon, so that the movement falls in February and the month filter of
    // both reports can be tested against March.
    agora = QDateTime(QDate(2026, 2, 10), QTime(11, 0));
    cupom({{"501", "2", "10.00"}, {"502", "1", "5.50"}}, "12345678000195");
    ASSERT_EQ(ecf->AbreCupom(QString()), 1);
    ASSERT_EQ(ecf->VendeItem(QStringLiteral("501"), QStringLiteral("X"), QStringLiteral("01"), QStringLiteral("UN"), Decimal(1), Decimal(10), Decimal()), 1);
    // Cancelled while still open, with one item of 10.00 in it. The coupon stays in the day's
    // gross sales and appears in the reports as cancelled.
    ASSERT_EQ(ecf->CancelaCupom(), 1);
    ASSERT_EQ(ecf->ReducaoZ(QString(), QString()), 1);
    QString serie;
    ecf->NumeroSerie(serie);

    const QString sintegra = pasta.path() + QStringLiteral("/sint.txt");
    ASSERT_EQ(ecf->RelatorioSintegraMFD(63, sintegra, QStringLiteral("2"), QStringLiteral("2026"), QStringLiteral("EMPRESA"), {}, {}, {}, {}, {}, {}, {}, {}, {}), 1);
    const QStringList s = LinhasArquivoECF(sintegra);
    ASSERT_FALSE(s.isEmpty());
    QHash<QString, int> tipos;
    for (const QString &l : s) {
        EXPECT_EQ(l.size(), 126) << l.toStdString();
        // The other record types counted here are told apart by three characters, but type 75 has
        // just two: its third character already belongs to the next field and would split the
        // count.
        ++tipos[l.startsWith(QStringLiteral("75")) ? QStringLiteral("75") : l.left(3)];
    }
    EXPECT_EQ(tipos.value(QStringLiteral("60M")), 1);
    // This record lists the cancelled item too, while 60R counts products: 501 and 502 make two,
    // although 501 appears on both coupons.
    EXPECT_EQ(tipos.value(QStringLiteral("60I")), 3);            // two sold, one cancelled
    EXPECT_EQ(tipos.value(QStringLiteral("60R")), 2);
    EXPECT_EQ(tipos.value(QStringLiteral("75")), 2);
    for (const QString &l : s) {
        if (l.startsWith(QStringLiteral("60M"))) {
            // the positions the import reads
            EXPECT_EQ(l.mid(3, 8), QStringLiteral("20260210"));
            EXPECT_EQ(l.mid(11, 20), serie.leftJustified(20));
            EXPECT_EQ(l.mid(34, 2), QStringLiteral("2D"));
            EXPECT_EQ(l.mid(36, 6).toInt(), 1);                    // first COO of the day
            EXPECT_EQ(l.mid(48, 6).toInt(), 1);                    // CRZ
            EXPECT_EQ(l.mid(57, 16).toLongLong(), 3550);           // gross sales: 25,50 + 10,00 cancelled
        }
        // The product code sits in a field 14 wide, so its padding is removed before the
        // comparison.
        if (l.startsWith(QStringLiteral("60I")) && l.mid(42, 14).trimmed() == QLatin1String("502")) {
            EXPECT_EQ(l.mid(69, 13).toLongLong(), 550);
            EXPECT_EQ(l.mid(94, 4), QStringLiteral("1800"));
            EXPECT_EQ(l.mid(98, 12).toLongLong(), 99);             // 18 % of 5,50 truncated
        }
        if (l.startsWith(QStringLiteral("60A")) && l.mid(31, 4) == QLatin1String("CANC")) {
            EXPECT_EQ(l.mid(35, 12).toLongLong(), 1000);
        }
    }

    const QString sped = pasta.path() + QStringLiteral("/sped.txt");
    // The period goes in with slashes, while the record is expected to hold its date as eight bare
    // digits, 10022026.
    ASSERT_EQ(ecf->GeraRegistrosSpedCompleto(QString(), sped, QStringLiteral("01/02/2026"), QStringLiteral("28/02/2026"), QStringLiteral("T"),
                                             QStringLiteral("5102"), QStringLiteral(" "), QStringLiteral("00,00"), QStringLiteral("00,00"),
                                             QStringLiteral("Empresa"), QStringLiteral("Municipio")),
              1);
    const QStringList c = LinhasArquivoECF(sped);
    QStringList registros;
    // A line starts with the separator, so the record name takes characters 1 to 4.
    for (const QString &l : c) registros << l.mid(1, 4);
    EXPECT_EQ(registros.count(QStringLiteral("C400")), 1);
    EXPECT_EQ(registros.count(QStringLiteral("C405")), 1);
    EXPECT_EQ(registros.count(QStringLiteral("C460")), 2);
    // Two against the three item records of the Sintegra file: the items of the coupon sold are
    // listed here and the cancelled one adds none.
    EXPECT_EQ(registros.count(QStringLiteral("C470")), 2);
    for (const QString &l : c) {
        // The leading separator leaves an empty piece at index 0, so the record name is field 1.
        // Reading with value() gives an empty string for a field that is absent instead of going
        // out of range.
        const QStringList f = l.split(QLatin1Char('|'));
        if (f.value(1) == QLatin1String("C400")) {
            EXPECT_EQ(f.value(4), serie.trimmed());
        }
        if (f.value(1) == QLatin1String("C405")) {
            EXPECT_EQ(f.value(2), QStringLiteral("10022026"));
            // The gross figure again includes the cancelled coupon, 25.50 + 10.00, this time with
            // a decimal comma.
            EXPECT_EQ(f.value(7), QStringLiteral("35,50"));
        }
        // Both coupons have this record; the status "00" selects the one that was sold.
        if (f.value(1) == QLatin1String("C460") && f.value(3) == QLatin1String("00")) {
            EXPECT_EQ(f.value(6), QStringLiteral("25,50"));
            EXPECT_EQ(f.value(9), QStringLiteral("12345678000195"));
        }
        if (f.value(1) == QLatin1String("C470")) {
            EXPECT_EQ(f.value(8), QStringLiteral("5102"));
        }
    }
    // another month holds nothing of these
    ASSERT_EQ(ecf->RelatorioSintegraMFD(63, sintegra, QStringLiteral("3"), QStringLiteral("2026"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}), 1);
    // The path is the one February was written to, so this also shows that the old lines do not
    // survive a month without sales.
    EXPECT_TRUE(LinhasArquivoECF(sintegra).isEmpty());
    EXPECT_EQ(ecf->RelatorioSintegraMFD(63, sintegra, QStringLiteral("13"), QStringLiteral("2026"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}), -2);
}

// The driver's settings: the texts kept per user read back; a speed the port does not know
// refused with the settings kept; the model names the brand of the memory files; the driver's
// memory file of a range is the library's download; every call reaches the command log.
TEST_F(ImpressoraFiscalTest, ConfiguracaoDoDriverEArquivoMFD)
{
    struct Caso {
        const char *porta, *tipo, *velocidade;
        TModeloECF modelo;
        int baud;
    };
    // Type "1" alone gives Bematech; the empty text and other values fall back to Daruma. The port
    // loses its surrounding blanks, and a speed that is not a number becomes 0.
    for (const Caso &c : {Caso{" COM3 ", "1", "9600", TModeloECF::Bematech, 9600}, Caso{"COM1", "0", "115200", TModeloECF::Daruma, 115200},
                          Caso{"", "", "", TModeloECF::Daruma, 0}, Caso{"/dev/ttyS0", "x", "rápida", TModeloECF::Daruma, 0},
                          Caso{"COM2", "7", "4800", TModeloECF::Daruma, 4800}}) {
        const TConfiguracaoECF k = ConfiguracaoECFDeTextos(QString::fromUtf8(c.porta), QString::fromUtf8(c.tipo), QString::fromUtf8(c.velocidade));
        EXPECT_EQ(k.modelo, c.modelo) << c.tipo;
        EXPECT_EQ(k.porta, QString::fromUtf8(c.porta).trimmed());
        EXPECT_EQ(k.velocidade, c.baud) << c.velocidade;
    }

    cupom({{"1", "1", "5.00"}});
    cupom({{"2", "2", "3.00"}});
    const QString log = pasta.filePath(QStringLiteral("erro.txt"));
    // Wraps the fixture's printer and writes its log beside it. The coupons above were sold on the
    // printer directly, so they are not in the log.
    TRegistroComandosECF registrada(*ecf, log);
    // Answers the first line, or an empty string if the file is missing, so a failed write shows
    // up as a failed comparison.
    const auto cabecalho = [this](const QString &arquivo) { return LinhasArquivoECF(pasta.filePath(arquivo)).value(0); };
    // never configured: the Bematech it was made
    ASSERT_EQ(registrada.DownloadMFD(pasta.filePath(QStringLiteral("a.mfd")), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"), QString()), 1);
    EXPECT_TRUE(cabecalho(QStringLiteral("a.mfd")).contains(QStringLiteral("|BEMATECH|MP-4000 TH FI")));
    EXPECT_EQ(registrada.Configurar({TModeloECF::Daruma, QStringLiteral("COM3"), 9601}), -2);
    ASSERT_EQ(registrada.DownloadMFD(pasta.filePath(QStringLiteral("b.mfd")), QStringLiteral("0"), QString(), QString(), QString()), 1);
    EXPECT_TRUE(cabecalho(QStringLiteral("b.mfd")).contains(QStringLiteral("|BEMATECH|"))) << "a refused setting changes nothing";
    ASSERT_EQ(registrada.Configurar({TModeloECF::Daruma, QStringLiteral("COM3"), 9600}), 1);
    // The purpose decides which ranges are accepted. A memory file may be asked for by coupon
    // numbers, here 1 to 2, whereas the same range for SPED is refused below with -2.
    ASSERT_EQ(registrada.ArquivoMFD(pasta.filePath(QStringLiteral("c.mfd")), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
                                    TFinalidadeMFD::Memoria),
              1);
    EXPECT_TRUE(cabecalho(QStringLiteral("c.mfd")).contains(QStringLiteral("|DARUMA|FS700 MACH 2")));
    // The brand stands in the first line alone; everything after it must match the download of the
    // same coupons made under the other model.
    EXPECT_EQ(LinhasArquivoECF(pasta.filePath(QStringLiteral("c.mfd"))).mid(1), LinhasArquivoECF(pasta.filePath(QStringLiteral("a.mfd"))).mid(1));
    // the fiscal files are of a period of days
    EXPECT_EQ(registrada.ArquivoMFD(pasta.filePath(QStringLiteral("d.txt")), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
                                    TFinalidadeMFD::SPED),
              -2);
    // The range is refused before a file is created, so no empty file is left behind.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("d.txt"))));
    const QString hoje = agora.date().toString(QStringLiteral("ddMMyyyy"));
    // The period is given as eight digits, day first, with the type "1"; the same day at both ends
    // covers that one day.
    ASSERT_EQ(registrada.ArquivoMFD(pasta.filePath(QStringLiteral("e.txt")), QStringLiteral("1"), hoje, hoje, TFinalidadeMFD::SPED), 1);
    EXPECT_TRUE(LinhasArquivoECF(pasta.filePath(QStringLiteral("e.txt"))).join(QLatin1Char('\n')).contains(QStringLiteral("|C400|")));
    sinalizar(TImpressoraFiscalSimulada::ArquivoDesligada, true);
    EXPECT_EQ(registrada.Configurar({TModeloECF::Daruma, QStringLiteral("COM3"), 9600}), -6);

    const QStringList linhas = LinhasArquivoECF(log);
    // Eight calls went through the wrapper: two downloads, three settings and three files. The
    // calls that were refused are logged too, and the work behind a file request adds no line of
    // its own. Fatal, since the lines are indexed up to 7 below.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("Configurar(\"DARUMA\", \"COM3\", \"9601\") = -2"))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[7].endsWith(QStringLiteral("Configurar(\"DARUMA\", \"COM3\", \"9600\") = -6"))) << linhas[7].toStdString();
    EXPECT_TRUE(linhas[4].contains(QStringLiteral("ArquivoMFD(")) && linhas[4].contains(QStringLiteral("\"MFD\") = 1"))) << linhas[4].toStdString();
}
